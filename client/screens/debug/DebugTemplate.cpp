#include "client/screens/debug/DebugTemplate.h"

#include "client/core/kit/Kit.h"
#include "client/screens/cheats/CheatsInterfaceInvoker.h"
#include "client/screens/debug/FPSCounter.h"
#include "client/screens/debug/LatencyCounter.h"
#include "client/screens/debug/VersionOverlay.h"

namespace client {

// On the right edge, half-way up, where no scene has buttons and no pop-up of the world stands for long.
ui::Element DebugTemplate(DebugInterface&) {
    return kit::Hud({
        ui::Column({
                       kit::SmallNumber(kit::Words::Plain("")).Add<LatencyCounter>().Named("LatencyCounter"),
                       ui::Embed<VersionOverlay>(
                           {},
                           [](VersionOverlay& made) {
                               return kit::SmallNumber(made.Text).BlockTaps().Add<CheatsInterfaceInvoker>().Named(
                                   "VersionOverlay");
                           }),
                       ui::Embed<FPSCounter>(
                           {}, [](FPSCounter& made) { return kit::SmallNumber(made.Text).Named("FPSCounter"); }),
                   })
            .Gap(kit::TightGap)
            .At(ui::Right),
    });
}

} // namespace client

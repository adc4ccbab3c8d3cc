/*
 * Builds the cheats question with its defeat and victory buttons. The close button and the overlay
 * around the window are separate handles, both of which CheatsInterface uses to close the screen.
 */
#include "client/screens/cheats/CheatsTemplate.h"

#include "client/core/kit/Kit.h"

namespace client {

ui::Element CheatsTemplate(CheatsInterface& screen) {
    return kit::Question(
        "ui.cheats.title",
        ui::Column({
            kit::Message("ui.cheats.content"),
            kit::ButtonRow({
                kit::DangerButton(screen.InstantDefeatButton, "ui.cheats.defeat").Named("InstantDefeatButton"),
                kit::PrimaryButton(screen.InstantVictoryButton, "ui.cheats.victory").Named("InstantVictoryButton"),
            }),
        }),
        screen.CloseButton, screen.OverlayButton);
}

} // namespace client

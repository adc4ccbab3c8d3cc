/*
 * Lays out the loading overlay, a logo above a hint and a bar, and binds the last two to the
 * handles that SceneLoader writes through. The progress column is 3 × 360 = 1080 units wide.
 */
#include "client/core/loading/SceneLoaderTemplate.h"

#include "client/core/kit/Bars.h"
#include "client/core/kit/Surfaces.h"

namespace client {

ui::Element SceneLoaderTemplate(SceneLoader& overlay) {
    const ui::Element progress = ui::Column({
        kit::OverWorld(overlay.HintLocalized).Named("Hint"),
        kit::Bar(overlay.LoaderBar, kit::colors::Brass).Named("LoaderBar"),
    });

    return kit::Hud({
        kit::Scenery("Sprites/Ui/shade"),
        ui::Column({kit::Logo(), progress.Width(3 * kit::WideCard)}).Gap(3 * kit::WideGap).Centered(),
    });
}

} // namespace client

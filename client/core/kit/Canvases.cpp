/*
 * Creates a scene's four root canvases: one in the world, seen by the given camera, and three on
 * the screen.
 */
#include "client/core/kit/Canvases.h"

#include "engine/ui/Canvas.h"

namespace client::kit {

Canvases CreateCanvases(Scene& scene, Camera& camera) {
    int order = 0;
    const auto onScreen = [&](const char* name) -> Object& {
        return scene.CreateObject(name).Add<ui::ScreenCanvas>(order++).GetObject();
    };

    // Braced initialisers run in the order written, so Hud gets 0, Screen 1 and Overlay 2.
    // Reordering the fields would restack them.
    return {.World = scene.CreateObject("WorldCanvas").Add<ui::WorldCanvas>(camera).GetObject(),
            .Hud = onScreen("HudCanvas"),
            .Screen = onScreen("ScreenCanvas"),
            .Overlay = onScreen("OverlayCanvas")};
}

} // namespace client::kit

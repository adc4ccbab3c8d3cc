#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Scene.h"

namespace engine {
class Camera;
}

namespace client::kit {

/// The parents of a scene's panels, from back to front.
struct Canvases {
    /// What floats over things in the world: timer bars, name plates, floating texts.
    Object& World;
    Object& Hud;
    /// Windows and dialogs.
    Object& Screen;
    /// What no window may cover.
    Object& Overlay;
};

Canvases CreateCanvases(Scene& scene, Camera& camera);

} // namespace client::kit

#pragma once

#include "client/core/camera/CameraController.h"

namespace engine {
class Scene;
}

namespace client {

/// Makes a scene's main camera with its controller and its raycaster, and binds all three. For an installer.
CameraController& InstallSceneCamera(engine::Scene& scene);

} // namespace client

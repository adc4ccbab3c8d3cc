#include "app/installers/Installers.h"
#include "client/core/camera/SceneCamera.h"

namespace app {

using namespace client;

void MapSceneInstaller(engine::Scene& scene) {
    InstallSceneCamera(scene);
    BaseUIInstaller(scene);
}

} // namespace app

/*
 * Sets up the layers and the input module, registers an installer for each of the four scenes,
 * puts the lasting services into the persistent scene and starts the loading scene. StartGame runs
 * once an engine exists, since it works through the current EventSystem and World.
 */
#include "app/Game.h"

#include "app/installers/Installers.h"
#include "client/core/input/PinchInputModule.h"
#include "client/core/scene/Layers.h"
#include "client/core/state/GameController.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/World.h"

namespace app {

using namespace client;

void StartGame(const SettingsOverrides& overrides) {
    layers::ArrangeSortingLayers();
    EventSystem::Current().SetInputModule(std::make_unique<PinchInputModule>());

    auto& world = World::Current();
    world.RegisterScene(GameController::SceneLoading, LoadingSceneInstaller);
    world.RegisterScene(GameController::SceneLand, LandSceneInstaller);
    world.RegisterScene(GameController::SceneMap, MapSceneInstaller);
    world.RegisterScene(GameController::SceneBattle, BattleSceneInstaller);

    // Must come before a scene loads: the scene installers resolve GameController and
    // INetworkManager, which ProjectInstaller binds.
    world.Install(world.PersistentScene(), [&](Scene& scene) { ProjectInstaller(scene, overrides); });
    world.LoadScene(GameController::SceneLoading).Forget();
}

} // namespace app

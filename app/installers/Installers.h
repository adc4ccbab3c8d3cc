#pragma once

namespace client {
struct SettingsOverrides;
}

namespace engine {
class Scene;
}

// Each makes the objects of one context and binds what they need. A scene's context inherits the application's.
namespace app {

/// The services that last for the whole run.
void ProjectInstaller(engine::Scene& application, const client::SettingsOverrides& overrides);

void LoadingSceneInstaller(engine::Scene& scene);
void LandSceneInstaller(engine::Scene& scene);
void MapSceneInstaller(engine::Scene& scene);
void BattleSceneInstaller(engine::Scene& scene);

} // namespace app

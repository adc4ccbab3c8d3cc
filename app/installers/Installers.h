#pragma once

namespace client {
class ObjectLevelManagerBase;
struct SettingsOverrides;
} // namespace client

namespace engine {
class Object;
class Scene;
} // namespace engine

// Each makes the objects of one context and binds what they need. A scene's context inherits the application's.
namespace app {

/// The services that last for the whole run.
void ProjectInstaller(engine::Scene& application, const client::SettingsOverrides& overrides);

/// Where the shared screens and pooled views of a game scene are placed.
struct BaseUICanvases {
    /// Parent of the full-screen panels.
    engine::Object& ScreenCanvas;
    /// Parent of the panels that float over the scene: the construction title, the encounter pop-up, the move
    /// confirmation.
    engine::Object& WorldCanvas;
    engine::Object& FloatingBubblesParent;
    engine::Object& FloatingTextParent;
};

/// The screens, pop-up panels, pools and small services that the land, the world map and the battle share. After
/// the scene's camera.
BaseUICanvases BaseUIInstaller(engine::Scene& scene);

/// What the land and the world map share: the selection, the grid's snap tester, the encounters' factory and their
/// options. After the driver is bound as itself and as an `ObjectLevelManagerBase`.
void ObjectSceneInstaller(engine::Scene& scene, client::ObjectLevelManagerBase& driver);

void LoadingSceneInstaller(engine::Scene& scene);
void LandSceneInstaller(engine::Scene& scene);
void MapSceneInstaller(engine::Scene& scene);
void BattleSceneInstaller(engine::Scene& scene);

} // namespace app

#include "app/installers/Installers.h"
#include "client/battle/grid/BattleCell.h"
#include "client/core/camera/SceneCamera.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/scene/Layers.h"
#include "client/core/state/GameController.h"
#include "client/land/encounters/EncounterFactoryOptions.h"
#include "client/land/entrances/DummyObject.h"
#include "client/land/map/MapInterface.h"
#include "client/land/map/MapLevelManager.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"

namespace app {

using namespace client;

void MapSceneInstaller(Scene& scene) {
    InstallSceneCamera(scene);
    Container& container = scene.GetContainer();

    Object& driverObject = scene.CreateObject("MapLevelManager");
    auto& driver = driverObject.Add<MapLevelManager>();
    Object& background = driverObject.CreateChild("Background");
    auto& renderer = background.Add<SpriteRenderer>(&Assets::Current().Require<Sprite>("Maps/global_map"));
    renderer.SetSortingLayer(engine::SortingLayer(layers::Land));
    // Taps, drags, pinches and the wheel on the bare map reach the driver through this, and those on what stands on the
    // map through their parents, which hang under the driver.
    background.Add<BoxCollider>(renderer.LocalBounds());
    driver.LevelRenderer = renderer;
    Object& landEntranceParent = driverObject.CreateChild("LandEntrances");
    container.BindMade<LandEntrance::Factory>([&landEntranceParent, &driver](Container& context) {
        return std::make_unique<LandEntrance::Factory>(landEntranceParent, context.Resolve<INetworkManager>(), driver);
    });
    // Offered for objects that only adorn the map, which nothing places yet.
    Object& dummyObjectParent = driverObject.CreateChild("DummyObjects");
    container.BindMade<DummyObject::Factory>([&dummyObjectParent, &driver](Container&) {
        return std::make_unique<DummyObject::Factory>(dummyObjectParent, driver);
    });
    Object& globalProducersParent = driverObject.CreateChild("GlobalProducers");
    container.BindMade<GlobalProducer::Factory>([&globalProducersParent, &driver](Container& context) {
        return std::make_unique<GlobalProducer::Factory>(
            globalProducersParent, context.Resolve<GameController>(), context.Resolve<INetworkManager>(),
            context.Resolve<SelectionTracker>(), driver, context.Resolve<EncounterFactoryOptions>());
    });

    const BaseUICanvases canvases = BaseUIInstaller(scene);
    // The bubbles' pool, which the shared installer makes: under the driver, so that the wheel and a pinch that start
    // on a producer's bubble zoom the map.
    if (Object* bubbles = scene.Root().Find("FloatingBubbleViews")) bubbles->SetParent(driverObject);

    container.BindInstance(driver).As<ObjectLevelManagerBase>();
    ObjectSceneInstaller(scene, driver);

    Object& uiObject = scene.CreateObject("MapUIManager");
    auto& uiManager = uiObject.Add<MapUIManager>();
    EventSystem::Current().SetDefaultSelected(&uiObject);
    container.BindInstance(uiManager).As<UIManagerBase>();
    ui::TemplateOf(MapInterfaceTemplate)(canvases.ScreenCanvas);
    Object& battleCells = scene.CreateObject("BattleCell (inactive)");
    battleCells.SetActive(false);
    container.BindPool<BattleCell>(&BattleCell::Make, battleCells, BattleCell::PoolSize);
}

} // namespace app

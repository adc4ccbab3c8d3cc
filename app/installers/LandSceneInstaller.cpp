#include "app/installers/Installers.h"
#include "client/battle/grid/BattleCell.h"
#include "client/core/camera/SceneCamera.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/land/aspects/UpgradingBar.h"
#include "client/land/buildmenu/BuildMenuRootPanel.h"
#include "client/land/constructions/Construction.h"
#include "client/land/context/ConstructionInterfacePanel.h"
#include "client/land/entrances/Entrances.h"
#include "client/land/hud/LandInterfaceTemplate.h"
#include "client/land/level/LandLevelManager.h"
#include "client/land/ui/UIManager.h"
#include "client/screens/cheats/CheatsInterfaceInvoker.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/layout/Box.h"

namespace app {

using namespace client;

void LandSceneInstaller(Scene& scene) {
    InstallSceneCamera(scene);
    Container& container = scene.GetContainer();

    // The driver comes first, so that the land lies below what stands on it. What stands on the land hangs under it, so
    // that the wheel and a pinch that start on a building zoom as on bare ground.
    Object& driverObject = scene.CreateObject("LandLevelManager");
    auto& driver = driverObject.Add<LandLevelManager>();
    Object& constructions = driverObject.CreateChild("Constructions");
    Object& landCells = scene.CreateObject("LandCells");

    const BaseUICanvases canvases = BaseUIInstaller(scene);
    // The bubbles' pool, which the shared installer makes.
    if (Object* bubbles = scene.Root().Find("FloatingBubbleViews")) bubbles->SetParent(driverObject);

    container.BindInstance(driver).As<ObjectLevelManagerBase>();
    ObjectSceneInstaller(scene, driver);
    container.BindMade<Dungeon::Factory>([&driver](Container& context) {
        return std::make_unique<Dungeon::Factory>(context.Resolve<GameController>().ConfigProvider(), driver);
    });
    // Under the driver, like the land they lie on.
    Object& zoneBlockers = driverObject.CreateChild("ZoneBlockers");
    container.BindMade<ZoneBlocker::Factory>([&zoneBlockers, &driver](Container& context) {
        return std::make_unique<ZoneBlocker::Factory>(zoneBlockers, context.Resolve<GameController>(),
                                                      context.Resolve<INetworkManager>(), driver);
    });
    container.BindPool<ReadyToUpgradeMark>(&ReadyToUpgradeMark::Make, scene.Root());
    container.BindMade<Construction::Factory>([&driver, &constructions](Container& context) {
        return std::make_unique<Construction::Factory>(
            context.Resolve<GameController>(), context.Resolve<INetworkManager>(), context.Resolve<UIManagerBase>(),
            context.Resolve<ReadyToUpgradeMark::Pool>(), driver, constructions);
    });
    container.BindPool<LandCell>(&LandCell::Make, landCells);
    container.BindPool<UpgradingBar>(ui::TemplateOf(UpgradingBarTemplate), canvases.WorldCanvas, 2);

    Object& uiObject = scene.CreateObject("UIManager");
    auto& uiManager = uiObject.Add<UIManager>();
    container.BindInstance(uiManager).As<UIManagerBase>();
    EventSystem::Current().SetDefaultSelected(&uiObject);

    // Below every screen that opens later. It wakes with the scene and hides itself until the land is loaded.
    LandInterfacePanel& hud = ui::TemplateOf(LandInterfaceTemplate)(canvases.ScreenCanvas);
    uiManager.LandInterface = hud;
    // The level badge also opens the developers' shortcuts, when they are on.
    Object& level = hud.Level->GetObject();
    level.GetOrAdd<ui::Box>().IsTapTarget = true;
    level.Add<CheatsInterfaceInvoker>();
    auto& context = ui::TemplateOf(ConstructionInterfaceTemplate)(canvases.ScreenCanvas);
    context.GetObject().SetActive(false);
    uiManager.ConstructionInterfacePanel = context;

    Object& categoryTabs = scene.CreateObject("CategoryTab");
    container.BindPool<CategoryTab>(ui::TemplateOf(CategoryTabTemplate), categoryTabs);
    Object& battleCells = scene.CreateObject("BattleCell (inactive)");
    battleCells.SetActive(false);
    container.BindPool<BattleCell>(&BattleCell::Make, battleCells, BattleCell::PoolSize);
}

} // namespace app

/*
 * Builds the land scene: the driver and the parents of constructions and cells, the shared
 * interface, the factories and pools, and then the panels that the UI manager holds. Panels it
 * holds are made at once and mostly hidden, while the others are only bound and made on request.
 * Order matters in several places: the camera precedes the shared installer, the driver is bound
 * before ObjectSceneInstaller runs, and the context panel is made before the title that borrows
 * its buttons.
 */
#include "app/installers/Installers.h"
#include "client/core/camera/SceneCamera.h"
#include "client/core/state/GameController.h"
#include "client/land/aspects/UpgradingBar.h"
#include "client/land/buildmenu/BuildMenuRootPanel.h"
#include "client/land/constructions/Construction.h"
#include "client/land/context/ConstructionInterfacePanel.h"
#include "client/land/encounters/EncounterInterface.h"
#include "client/land/hud/LandInterfaceTemplate.h"
#include "client/land/level/LandLevelManager.h"
#include "client/land/move/ConstructionTitle.h"
#include "client/land/move/MoveInterfacePanel.h"
#include "client/land/screens/ConstructionInfoInterface.h"
#include "client/land/screens/QueueInterface.h"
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

    // The driver comes first, so that the land lies below what stands on it.
    Object& driverObject = scene.CreateObject("LandLevelManager");
    auto& driver = driverObject.Add<LandLevelManager>();
    Object& constructions = scene.CreateObject("Constructions");
    Object& landCells = scene.CreateObject("LandCells");

    const BaseUICanvases canvases = BaseUIInstaller(scene);

    container.BindInstance(driver).As<ObjectLevelManagerBase>();
    ObjectSceneInstaller(scene, driver);
    container.BindPool<ReadyToUpgradeMark>(&ReadyToUpgradeMark::Make, scene.CreateObject("ReadyToUpgradeMarks"));
    // The lambda runs when a factory is wanted, not here. It has to, since the UIManagerBase it
    // resolves is bound only further down. It captures the driver and the parent by reference, and
    // both belong to the scene, so they outlast this function.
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
    // The event system is shared by the scenes, so the land names its own object here, as the
    // loading scene and the map do.
    EventSystem::Current().SetDefaultSelected(&uiObject);

    // Below every screen that opens later. It wakes with the scene and hides itself until the land is loaded.
    LandInterfacePanel& hud = ui::TemplateOf(LandInterfaceTemplate)(canvases.ScreenCanvas);
    // The panel is left active, unlike the ones made after it.
    uiManager.LandInterface = hud;
    // The level badge also opens the developers' shortcuts, when they are on.
    Object& level = hud.Level->GetObject();
    level.GetOrAdd<ui::Box>().IsTapTarget = true;
    level.Add<CheatsInterfaceInvoker>();
    // Calling a template on a parent builds the panel immediately, whereas BindTemplate only
    // registers how to build it. The UI manager and the title both need this panel now.
    auto& context = ui::TemplateOf(ConstructionInterfaceTemplate)(canvases.ScreenCanvas);
    context.GetObject().SetActive(false);
    uiManager.ConstructionInterfacePanel = context;

    auto& title = ui::TemplateOf(ConstructionTitleTemplate)(canvases.WorldCanvas);
    title.GetObject().SetActive(false);
    // The title shows no buttons of its own making: it is given those of the context panel, which
    // therefore must exist by this point.
    title.ContextButtons = context.Buttons;
    uiManager.ConstructionTitle = title;

    container.BindTemplate<ConstructionInfoInterface>(ui::TemplateOf(ConstructionInfoTemplate), canvases.ScreenCanvas);
    container.BindTemplate<ConstructionUpgradeInterface>(ui::TemplateOf(ConstructionUpgradeTemplate),
                                                         canvases.ScreenCanvas);
    container.BindTemplate<TrainerPanel>(ui::TemplateOf(TrainerTemplate), canvases.ScreenCanvas);
    container.BindTemplate<HealerInterfacePanel>(ui::TemplateOf(HealerTemplate), canvases.ScreenCanvas);
    container.BindTemplate<BuildMenuRootPanel>(ui::TemplateOf(BuildMenuRootTemplate), canvases.ScreenCanvas);
    Object& categoryTabs = scene.CreateObject("CategoryTab");
    container.BindPool<CategoryTab>(ui::TemplateOf(CategoryTabTemplate), categoryTabs);

    auto& popup = ui::TemplateOf(EncounterInterfaceTemplate)(canvases.WorldCanvas);
    popup.GetObject().SetActive(false);
    // The manager is given the pop-up already made and hidden, so showing it later needs no new
    // object.
    uiManager.EncounterInterface = popup;

    Object& moveObject = scene.CreateObject("MoveInterfacePanel");
    // Switched off before the panel is added, so that the panel is not active while its indicators
    // and its confirmation are still unset.
    moveObject.SetActive(false);
    auto& move = moveObject.Add<MoveInterfacePanel>();
    move.MoveIndicators = MoveIndicators::Make(moveObject);
    auto& confirm = ui::TemplateOf(ConfirmMoveTemplate)(canvases.WorldCanvas);
    // The confirmation hangs on WorldCanvas and not under moveObject, so switching moveObject off
    // does not hide it and it needs its own call.
    confirm.GetObject().SetActive(false);
    move.ConfirmPanel = confirm;
    uiManager.MoveInterfacePanel = move;
}

} // namespace app

/*
 * Builds the battle scene: the field with its two grids and attack marker, the level manager that
 * is given them, and the battle's screens, which the UI manager is given. In between it binds the
 * factories and pools that units, texts, cells and awards come from. The camera comes first
 * because the shared installer resolves it, and the shared installer next because its canvases are
 * the parents for the texts and screens. The screens are made last, after the pools bound for
 * them.
 */
#include "app/installers/Installers.h"
#include "client/battle/driver/BackgroundController.h"
#include "client/battle/driver/BattleLevelManager.h"
#include "client/battle/grid/AttackMarker.h"
#include "client/battle/grid/BattleGridView.h"
#include "client/battle/ui/BattleInterfacePanel.h"
#include "client/battle/ui/BattleUIManager.h"
#include "client/battle/ui/BattleUnitInterfacePanel.h"
#include "client/battle/ui/BattleWinInterfacePanel.h"
#include "client/battle/ui/DamageTexts.h"
#include "client/battle/ui/PreBattleInterfacePanel.h"
#include "client/battle/units/AnimationFactory.h"
#include "client/battle/units/UnitFactory.h"
#include "client/core/camera/SceneCamera.h"
#include "client/core/kit/Counters.h"
#include "client/core/kit/Theme.h"
#include "client/core/scene/Layers.h"
#include "client/screens/cheats/CheatsInterfaceInvoker.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Element.h"
#include "engine/ui/layout/Box.h"

namespace app {

using namespace client;

namespace {

/// Half the gap between the two front lines, along the diagonal on which the grids face each other.
constexpr Vec2 FrontOffset{330, 165};
/// Where the battle stands, and how far below it the background lies: far enough to leave ground under the grids for
/// the unit panel at 16:9, where the panel takes the largest share of the screen's height.
constexpr Vec2 BattleOffset{0, 100};
constexpr Vec2 GroundBelow{0, 230};

// Makes one side's grid as a child of the battle object, so position is relative to BattleOffset.
// The outline and the collider are already on the object when the view is added. The side and the
// direction of growth are set here, and the caller passes the view on to the level manager.
BattleGridView& MakeGrid(Object& battle, std::string name, GridSide side, GridDirection direction, Vec2 position) {
    Object& object = battle.CreateChild(std::move(name));
    // The same constant serves twice: here as the object's layer, and below as the sorting layer
    // that orders the outline's drawing.
    object.SetLayer(Layer(layers::BattleGrids));
    object.SetLocalPosition(position);
    auto& outline = object.Add<MeshRenderer>();
    outline.Tint = kit::colors::White.WithAlpha(0.7f);
    outline.SetSortingLayer(SortingLayer(layers::BattleGrids));
    object.Add<PolygonCollider>();
    auto& grid = object.Add<BattleGridView>();
    grid.Side = side;
    grid.GrowDirection = direction;
    return grid;
}

// Builds the screen at once under the canvas and hides it, so a screen that should show from the
// start must be switched on by the caller. T has to be named in the call, while Describe is
// deduced from the template function.
template <class T, class Describe>
T& MakeScreen(Object& canvas, Describe describe) {
    T& screen = Instantiate(ui::TemplateOf<T>(describe), canvas);
    screen.GetObject().SetActive(false);
    return screen;
}

} // namespace

void BattleSceneInstaller(Scene& scene) {
    InstallSceneCamera(scene);
    const BaseUICanvases canvases = BaseUIInstaller(scene);
    Container& container = scene.GetContainer();

    // The world: the background, the two grids and the marker under one parent.
    Object& battle = scene.CreateObject("Battle");
    battle.SetLocalPosition(BattleOffset);
    Object& ground = battle.CreateChild("Background");
    // The offset is relative to the battle object, so in the scene the background lies at (0, 100
    // - 230) = (0, -130).
    ground.SetLocalPosition(-GroundBelow);
    auto& background = ground.Add<BackgroundController>();
    // The grids sit at opposite offsets from the battle's origin: with BattleOffset added, the
    // player's is at (-330, -65) and the enemy's at (330, 265).
    BattleGridView& playerGrid =
        MakeGrid(battle, "PlayerGrid", GridSide::Player, GridDirection::LeftBottom, -FrontOffset);
    BattleGridView& enemyGrid = MakeGrid(battle, "EnemyGrid", GridSide::Enemy, GridDirection::RightTop, FrontOffset);
    Object& markerObject = battle.CreateChild("AttackMarker");
    auto& marker = markerObject.Add<AttackMarker>();
    marker.RenderLayer = Layer(layers::BattleGrids);
    // Hidden from the start, though the level manager below still gets a reference to it.
    markerObject.SetActive(false);

    auto& level = scene.CreateObject("BattleLevelManager").Add<BattleLevelManager>();
    level.Background = background;
    level.Marker = marker;
    level.playerGridView = playerGrid;
    level.enemyGridView = enemyGrid;

    Object& screens = canvases.ScreenCanvas;
    auto& uiManager = screens.CreateChild("BattleUIManager").Add<BattleUIManager>();
    // Binding the existing object lets UnitFactory, which asks for a BattleLevelManager, receive
    // this very one.
    container.BindInstance(level);
    // Code that knows only UIManagerBase and code that asks for BattleUIManager both get this
    // object.
    container.BindInstance(uiManager).As<BattleUIManager, UIManagerBase>();
    container.Bind<UnitFactory, BattleLevelManager&>();
    container.BindMade<AnimationFactory>(
        [&battle](Container&) { return std::make_unique<AnimationFactory>(battle.CreateChild("VFX (inactive)")); });
    container.Bind<PreBattleAllUnitsProvider, IConfigProvider&>();
    container.Bind<PreBattleArmyProvider, IPlayerProvider&, IConfigProvider&>();

    // A reference to the scene's object, taken out of the local struct because the three lambdas
    // below can run after this function has returned.
    Object& texts = canvases.FloatingTextParent;
    // The three factories have the same type as the one BaseUIInstaller binds without an id, so
    // the ids are what tells them apart. Whoever wants one must ask with exactly the same text.
    // The last argument is the pool's starting size, 10 for damage and 5 for each of the others.
    container
        .BindMade<FloatingText::Factory>([&texts](Container&) {
            return std::make_unique<FloatingText::Factory>(ui::TemplateOf(DamageTextTemplate), texts, 10);
        })
        .WithId("damage");
    container
        .BindMade<FloatingText::Factory>([&texts](Container&) {
            return std::make_unique<FloatingText::Factory>(ui::TemplateOf(CriticalTextTemplate), texts, 5);
        })
        .WithId("critical");
    container
        .BindMade<FloatingText::Factory>([&texts](Container&) {
            return std::make_unique<FloatingText::Factory>(ui::TemplateOf(PartialMissTextTemplate), texts, 5);
        })
        .WithId("partialMiss");

    Object& inactiveCells = battle.CreateChild("BattleCell (inactive)");
    container.BindPool<BattleCell>(&BattleCell::Make, inactiveCells, BattleCell::PoolSize);
    Object& awards = screens.CreateChild("Awards (inactive)");
    // Spare icons wait under this parent, and switching it off keeps them from showing on the
    // screen canvas.
    awards.SetActive(false);
    container.BindPool<Resource>(ui::TemplateOf(kit::ResourceTemplate), awards)
        .WhenInjectedInto<BattleWinInterfacePanel>();
    // UnitIcon is bound twice, and the condition decides which pool a panel gets: one is for the
    // win panel, the other for the defeat panel. Both share the awards parent.
    container.BindPool<UnitIcon>(ui::TemplateOf(kit::UnitIconTemplate), awards)
        .WhenInjectedInto<BattleWinInterfacePanel>();
    container.BindPool<UnitIcon>(ui::TemplateOf(kit::UnitIconTemplate), awards)
        .WhenInjectedInto<BattleDefeatInterfacePanel>();

    // The screens, all made at once and hidden until the battle calls for them.
    uiManager.BattleInterface = MakeScreen<BattleInterfacePanel>(screens, BattleInterfaceTemplate);
    uiManager.UnitInterface = MakeScreen<BattleUnitInterfacePanel>(screens, BattleUnitInterfaceTemplate);
    uiManager.PreBattleInterface = MakeScreen<PreBattleInterfacePanel>(screens, PreBattleInterfaceTemplate);
    uiManager.BattleWinInterface = MakeScreen<BattleWinInterfacePanel>(screens, BattleWinInterfaceTemplate);
    uiManager.BattleDefeatInterface = MakeScreen<BattleDefeatInterfacePanel>(screens, BattleDefeatInterfaceTemplate);
    // MakeScreen hid this one as well, but the battle interface is the screen that shows from the
    // start.
    uiManager.BattleInterface->GetObject().SetActive(true);
    // The player's level badge also opens the developers' shortcuts, when they are on.
    Object& badge = uiManager.BattleInterface->Level->GetObject();
    // GetOrAdd keeps a Box that the badge already has, so a second one is not put on it.
    badge.GetOrAdd<ui::Box>().IsTapTarget = true;
    badge.Add<CheatsInterfaceInvoker>();
}

} // namespace app

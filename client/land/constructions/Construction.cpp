/*
 * Creates the constructions on the land and runs their taps, drags, moves and aspects. The factory
 * assembles an inactive object, gives it a look and a place, adds aspects if it is real, and
 * activates it last. A tap tries the bubble before selection; a long press can start move mode, in
 * which dragging shifts the selected building across the grid. RealGridPosition and RealFlipX hold
 * the confirmed placing, to which a cancelled move or a deselection returns. The level manager
 * supplies the grid, camera, selection and move mode that these steps share.
 */
#include "client/land/constructions/Construction.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/camera/CameraController.h"
#include "client/core/state/GameController.h"
#include "client/core/text/LocalizationConst.h"
#include "client/land/aspects/Producer.h"
#include "client/land/aspects/QueueAspect.h"
#include "client/land/aspects/Upgradable.h"
#include "client/land/bubbles/IFloatingBubbleProvider.h"
#include "client/land/grid/LandGrid.h"
#include "client/land/level/LandLevelManager.h"
#include "client/land/objects/CompositeConstructionStateProvider.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/drawing/Renderer.h"
#include "rules/config/ConstructionPrototype.h"
#include "rules/config/IConfigProvider.h"
#include "rules/land/LandItems.h"

namespace client {

Construction::Construction() = default;
Construction::~Construction() = default;

// A flipped building swaps its sides, so 2 by 3 becomes 3 by 2. Without a prototype the size is
// Vector2i::one.
Vector2i Construction::Size() const {
    const Vector2i size = Prototype ? Prototype->size : Vector2i::one;
    return _isFlipX ? Vector2i{size.y, size.x} : size;
}

// Takes the absolute scale before choosing the sign, so setting the same flip twice does not turn
// the look back. The flag is kept even without a renderer, because Size depends on it.
void Construction::SetFlipX(bool flipX) {
    if (MainRenderer) {
        Object& look = MainRenderer->GetObject();
        const Vec2 scale = look.LocalScale();
        look.SetLocalScale({flipX ? -std::abs(scale.x) : std::abs(scale.x), scale.y});
    }
    _isFlipX = flipX;
}

// Moves the object along with its grid position. Without a level manager there is no grid to
// convert with, and only the stored position changes.
void Construction::SetGridPosition(Vector2i position) {
    Placeable::SetGridPosition(position);
    if (_landLevelManager) {
        GetObject().SetPosition(
            _landLevelManager->Grid().GridPointToWorldPoint(position, AbstractGrid::AnchorType::Default));
    }
}

// Answers false throughout move mode, even for the building being moved, so callers must select
// before they start that mode.
bool Construction::CanBeSelected() const {
    return Prototype && Prototype->IsInteractible && !(_landLevelManager && _landLevelManager->IsMoveMode);
}

// Levels count from 1 and the list from 0, so level 3 reads entry 2. Level 0, or a list shorter
// than the level, gives an empty reference.
Ref<const ConstructionUpgradeData> Construction::CurrentLevelUpgradeData() const {
    if (!Prototype || Level <= 0) return {};
    const auto& upgrades = Prototype->upgrades;
    if (!upgrades || std::ssize(*upgrades) < Level) return {};
    return (*upgrades)[Level - 1];
}

// The entry at index Level belongs to the level after it: level 3 reads entry 3, which needs at
// least four entries. At the top level the result is empty.
Ref<const ConstructionUpgradeData> Construction::NextLevelUpgradeData() const {
    if (!Prototype || Level <= 0) return {};
    const auto& upgrades = Prototype->upgrades;
    if (!upgrades || std::ssize(*upgrades) <= Level) return {};
    return (*upgrades)[Level];
}

// Only a running upgrade makes a building inactive; one with no upgrade aspect or no config counts
// as active.
bool Construction::IsActive() const {
    return !Upgradable || !Upgradable->Config() || !Upgradable->Config()->IsUpgrading();
}

IFloatingBubbleProvider* Construction::FloatingBubbleProvider() const {
    return _bubbleProvider.get();
}

bool Construction::TryHandleBubbleClick() {
    return _bubbleProvider && _bubbleProvider->TryHandleClick();
}

// The aspects are plain objects owned by the construction, so enabling and disabling are passed on
// by hand. The base is enabled first and disabled last, which keeps it ready for as long as the
// aspects are.
void Construction::OnEnable() {
    BaseStatefulConstruction::OnEnable();
    if (Healer) Healer->OnEnable();
    if (Producer) Producer->OnEnable();
    if (Trainer) Trainer->OnEnable();
    if (Upgradable) Upgradable->OnEnable();
}

void Construction::OnDisable() {
    if (Healer) Healer->OnDisable();
    if (Producer) Producer->OnDisable();
    if (Trainer) Trainer->OnDisable();
    if (Upgradable) Upgradable->OnDisable();
    BaseStatefulConstruction::OnDisable();
}

void Construction::ApplyMove() {
    RealGridPosition = GridPosition();
    RealFlipX = IsFlipX();
}

// Goes through the setters, so the object and its look return together with the stored values.
void Construction::CancelMove() {
    SetGridPosition(RealGridPosition);
    SetFlipX(RealFlipX);
}

// Registers one aspect under both of its roles. The composite bubble is made with the first
// aspect, so a building without aspects has no bubble provider. The order of calls is the priority
// of the bubbles, as the first active one is shown. The state provider must already exist.
void Construction::AddAspect(IFloatingBubbleProvider& bubble, IConstructionStateProvider& state) {
    if (!_bubbleProvider) _bubbleProvider = std::make_unique<CompositeFloatingBubbleProvider>();
    _bubbleProvider->AddProvider(bubble);
    _stateProvider->AddProvider(state);
}

void Construction::SetObjectLayer(std::string_view layer) {
    GetObject().SetLayer(engine::Layer(layer));
    if (MainRenderer) MainRenderer->GetObject().SetLayerRecursively(engine::Layer(layer));
}

void Construction::OnMoveModeStart() {
    SetObjectLayer(LayerForVirtual);
}
void Construction::OnMoveModeEnd() {
    SetObjectLayer(Layer);
}

// Brings an existing building up to date with new land data. An aspect takes a config only if both
// are present; otherwise it keeps the one it has. The event comes last, so listeners see the new
// position, level and configs together.
void Construction::ApplyChanges(const LandCompositionItem& item) {
    SetGridPosition(item.pos);
    Level = item.level;
    if (Upgradable && item.upgradeConfig) Upgradable->SetConfig(item.upgradeConfig);
    if (Trainer && item.trainer) Trainer->SetConfig(item.trainer);
    if (Producer && item.producer) Producer->SetConfig(item.producer);
    if (Healer && item.healer) Healer->SetConfig(item.healer);
    ConstructionChanged.Raise(*this);
}

// Records the placing at the moment of selection, which is what a cancelled move returns to.
void Construction::OnSelect() {
    BaseStatefulConstruction::OnSelect();
    RealGridPosition = GridPosition();
    RealFlipX = IsFlipX();
    SetGridPosition(GridPosition());
}

// Returns to the recorded placing, so a move lasts only if ApplyMove has run before the building
// is deselected.
void Construction::OnDeselect() {
    BaseStatefulConstruction::OnDeselect();
    SetGridPosition(RealGridPosition);
    SetFlipX(RealFlipX);
}

// In move mode, taps on buildings other than the selected one are ignored. A double click does not
// renew the stored time: with a window of 0.3 seconds, taps at 10.0, 10.2 and 10.4 give a single,
// a double and again a single click, since the third is measured from the first.
void Construction::OnPointerClick(PointerEventData& event) {
    if (_landLevelManager && _landLevelManager->IsMoveMode && !IsSelected) return;
    if (event.ClickTime - _lastTimeClicked < DoubleClickSeconds) {
        DoubleClick.Raise();
        return;
    }
    _lastTimeClicked = event.ClickTime;
    // The bubbles are hidden while a building is moved; a tap on it then collects nothing.
    const bool isMoved = _landLevelManager && _landLevelManager->IsMoveMode;
    // A bubble that handles the tap marks the event as used, so the same tap does not also select
    // the building.
    if (!isMoved && TryHandleBubbleClick()) event.IsUsed = true;
    if (!event.IsUsed && _landLevelManager) _landLevelManager->Select(this);
}

// Remembers how far from the object's origin it was pressed, in world units, so that a drag does
// not make the building jump to the pointer.
void Construction::OnPointerDown(PointerEventData& event) {
    if (!_landLevelManager || !_landLevelManager->Camera) return;
    const Vec2 pressed = _landLevelManager->Camera->ScreenToWorldPoint(event.Position);
    _dragOffset = pressed - Vec2(GetObject().Position());
}

void Construction::OnPointerLongPress(PointerEventData&) {
    if (!_landLevelManager || !_landLevelManager->CanEnterMoveMode()) return;
    // A building that cannot be selected would leave move mode with nothing to confirm or cancel.
    if (!CanBeSelected()) return;

    // A building whose timer runs stays where the server builds it.
    const bool isUpgrading = Upgradable && Upgradable->IsUpgrading();
    // Selection comes first because OnSelect records the placing to return to. CanBeSelected has
    // already shown that Prototype is set, so the next line reads it unchecked.
    _landLevelManager->Select(this);
    if (!isUpgrading && !Prototype->isStatic) _landLevelManager->SetMoveMode(true);
}

// Decides who owns a drag: the selected building in move mode, or else the level manager, which
// gets the begin, drag and end events passed on.
bool Construction::IsMovedByDrag() const {
    return _landLevelManager && _landLevelManager->IsMoveMode && IsSelected;
}

void Construction::OnBeginDrag(PointerEventData& event) {
    if (!IsMovedByDrag() && _landLevelManager) _landLevelManager->OnBeginDrag(event);
}

void Construction::OnDrag(PointerEventData& event) {
    if (!_landLevelManager) return;
    if (!IsMovedByDrag()) {
        _landLevelManager->OnDrag(event);
        return;
    }
    // The camera may follow the pointer, so this runs before the pointer is converted to a world
    // point.
    _landLevelManager->FollowDragCamera(event.Position);
    const Vec2 pointer = _landLevelManager->Camera->ScreenToWorldPoint(event.Position);
    // The object stands on the bottom corner of its footprint, which already belongs to the next cell: the middle of
    // its last cell is the one that it covers.
    AbstractGrid& grid = _landLevelManager->Grid();
    // The step from a cell's default anchor to its centre, measured on the zero cell.
    const Vec2 toMiddle = Vec2(grid.GridPointToWorldPoint({}, AbstractGrid::AnchorType::Center)) -
                          Vec2(grid.GridPointToWorldPoint({}, AbstractGrid::AnchorType::Default));
    const Vector2i target = grid.WorldPointToGridPoint(pointer - _dragOffset + toMiddle);
    // Movement within the same cell changes nothing, so collisions are redrawn only when the
    // building reaches a new one.
    if (target == GridPosition()) return;
    SetGridPosition(target);
    _landLevelManager->DrawCollision(*this);
}

void Construction::OnEndDrag(PointerEventData& event) {
    if (!IsMovedByDrag() && _landLevelManager) _landLevelManager->OnEndDrag(event);
}

// Deselected first, so that the selection does not keep pointing at a destroyed building and
// OnDeselect still finds its providers in place.
void Construction::OnDestroy() {
    if (_landLevelManager && _landLevelManager->Selection) _landLevelManager->Selection->Deselect(this);
    if (_stateProvider) _stateProvider->Dispose();
    if (Upgradable) Upgradable->OnDisable();
}

Construction::Factory::Factory(GameController& gameController, INetworkManager& networkManager,
                               UIManagerBase& uiManager, ReadyToUpgradeMark::Pool& markPool,
                               LandLevelManager& landLevelManager, Object& parent)
    : _gameController(gameController), _networkManager(networkManager), _uiManager(uiManager), _markPool(markPool),
      _landLevelManager(landLevelManager), _parent(parent) {}

// Returns null for an unknown type or when the parent is gone. A virtual construction is a
// preview: it gets an empty id, its own layer and no aspects.
Construction* Construction::Factory::Create(const LandCompositionItem& item, bool isVirtual) {
    const auto prototype = _gameController.ConfigProvider().ConstructionPrototypes().Get(item.type);
    if (!prototype || !_parent) return nullptr;

    Object& object = _parent->CreateChild(item.type);
    // Kept inactive during assembly, so that OnEnable runs at the end, when the aspects it
    // forwards to exist.
    object.SetActive(false);
    auto& construction = object.Add<Construction>();
    construction._landLevelManager = *_landLevelManager;

    // Made before any aspect, because AddAspect uses it without a check.
    construction._stateProvider = std::make_unique<CompositeConstructionStateProvider>(ConstructionState::Stopped);
    construction.StateProvider = construction._stateProvider.get();

    construction.Id = isVirtual ? Guid{} : item.id;
    construction.Type = item.type;
    construction.Level = item.level;
    construction.IsVirtual = isVirtual;
    construction.Prototype = prototype;
    construction.NameTable = LocalizationConst::CollectionClient;
    construction.NameKey = prototype->name;

    object.SetLayer(engine::Layer(isVirtual ? LayerForVirtual : Layer));

    const ObjectTemplate* visual = ResourceManager::LoadConstruction(item.type);
    // A type without a look of its own borrows the default one. If that is missing too,
    // MainRenderer stays unset, which SetFlipX and SetObjectLayer allow for.
    if (!visual) visual = ResourceManager::LoadConstruction("default");
    if (visual) {
        Object& look = InstantiateVisual(*visual, object);
        look.SetLayerRecursively(object.GetLayer());
        construction.MainRenderer = look.Get<Renderer>();
    }
    construction.InitRenderer(construction.MainRenderer, object);

    // Follows the look, as SetFlipX can only mirror a renderer that is already there.
    construction.SetFlipX(item.flipX);
    construction.SetGridPosition(item.pos);
    construction.RealGridPosition = item.pos;
    construction.RealFlipX = item.flipX;

    if (!isVirtual) {
        // An upgradable prototype gets this aspect even when the item brings no config; a fresh
        // one stands in. Being added first, its bubble goes before those of the other aspects.
        if (item.upgradeConfig || prototype->HasUpgrades()) {
            construction.Upgradable =
                std::make_unique<client::Upgradable>(_gameController, _networkManager, _markPool, construction);
            construction.Upgradable->SetConfig(item.upgradeConfig ? item.upgradeConfig : MakeRef<UpgradeConfig>());
            construction.AddAspect(*construction.Upgradable, *construction.Upgradable);
        }
        // The remaining aspects depend on the data of the current level, so a building at level 0
        // gets none of them.
        const auto level = construction.CurrentLevelUpgradeData();
        if (level && level->Producer) {
            construction.Producer = std::make_unique<client::Producer>(_gameController, _networkManager, _uiManager,
                                                                       construction, level->Producer);
            construction.Producer->SetConfig(item.producer);
            construction.AddAspect(*construction.Producer, *construction.Producer);
        }
        if (level && level->Healer) {
            construction.Healer =
                std::make_unique<client::Healer>(_gameController, _networkManager, _uiManager, construction);
            construction.Healer->SetConfig(item.healer);
            construction.AddAspect(*construction.Healer, *construction.Healer);
        }
        if (level && level->Trainer) {
            construction.Trainer =
                std::make_unique<client::Trainer>(_gameController, _networkManager, _uiManager, construction);
            construction.Trainer->SetConfig(item.trainer);
            construction.AddAspect(*construction.Trainer, *construction.Trainer);
        }
    }

    object.SetActive(true);
    return &construction;
}

} // namespace client

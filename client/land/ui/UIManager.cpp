/*
 * Turns land events into interface changes: a new selection opens or closes the matching panel,
 * move mode swaps the HUD for the move panel, and collected amounts appear as floating texts.
 * Initialize has to run before OnCreate, which subscribes to the objects it stored; OnStart then
 * treats the constructions already on the land like newly added ones. A deselection by the back
 * key goes through the SelectionTracker, whose event leads back here and closes the panels.
 */
#include "client/land/ui/UIManager.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/floating/FloatingTextDirector.h"
#include "client/core/geometry/Geometry.h"
#include "client/core/input/Renderer2DRaycaster.h"
#include "client/core/modal/Questions.h"
#include "client/core/scene/Layers.h"
#include "client/core/state/GameController.h"
#include "client/land/aspects/Upgradable.h"
#include "client/land/bubbles/FloatingBubbleView.h"
#include "client/land/constructions/Construction.h"
#include "client/land/context/ConstructionInterfacePanel.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/encounters/EncounterInterface.h"
#include "client/land/hud/LandInterfacePanel.h"
#include "client/land/level/LandLevelManager.h"
#include "client/land/move/ConstructionTitle.h"
#include "client/land/move/MoveInterfacePanel.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/drawing/Camera.h"
#include "engine/platform/Application.h"
#include "rules/config/UnitPrototype.h"

#include <fmt/format.h>

namespace client {

// ConstructionInterfacePanel is not among the arguments, so it has to be set before this call for
// the title to get its ContextButtons. The references kept as plain pointers are used later
// without a null test and have to outlive that use.
void UIManager::Initialize(GameController& gameController, Camera& camera, Renderer2DRaycaster& raycaster,
                           LandLevelManager& landLevelManager, SelectionTracker& selectionTracker,
                           FloatingTextDirector& floatingTextDirector, FloatingBubbleDirector& floatingBubbleDirector,
                           UpgradingBar::Pool& upgradingBarPool, client::ConstructionTitle& constructionTitle,
                           client::EncounterInterface& encounterInterface, client::MoveInterfacePanel& moveInterface,
                           Lazy<IUnitInterfacePanel> unitInterfacePanel) {
    ConstructionTitle = constructionTitle;
    // The selected building's plate rises above the context buttons, which only the land has.
    if (ConstructionInterfacePanel) ConstructionTitle->ContextButtons = ConstructionInterfacePanel->Buttons;
    EncounterInterface = encounterInterface;
    MoveInterfacePanel = moveInterface;
    UnitInterfacePanel = unitInterfacePanel;
    _floatingBubbleDirector = &floatingBubbleDirector;
    _upgradingBarPool = &upgradingBarPool;
    _gameController = &gameController;
    _camera = camera;
    _raycaster = raycaster;
    _landLevelManager = &landLevelManager;
    _selectionTracker = &selectionTracker;
    _floatingTextDirector = &floatingTextDirector;
    CloseEncounterInterface();
    constructionTitle.Hide();
    // Shown only in move mode.
    moveInterface.GetObject().SetActive(false);
}

void UIManager::OpenUnitInterfacePanel(const UnitFullInformation& unit, bool isPlayerControllable) {
    OpenModal(UnitInterfacePanel->PanelObject());
    UnitInterfacePanel->LoadData(unit, isPlayerControllable, true);
}

void UIManager::OnCreate() {
    UIManagerBase::OnCreate();
    Listen(_landLevelManager->MoveModeChanged, &UIManager::OnMoveModeChanged);
    Listen(_gameController->LandCompositionItemResourcesCollected,
           &UIManager::GameControllerOnLandCompositionItemResourcesCollected);
    Listen(_selectionTracker->SelectionChanged, &UIManager::LandSelectionChanged);
    Listen(_landLevelManager->ConstructionAdded, &UIManager::OnConstructionAdded);
    Listen(_landLevelManager->ConstructionRemoved, &UIManager::OnConstructionRemoved);
    Listen(_landLevelManager->ConstructionUpgradeConfigChanged, &UIManager::OnUpgradeConfigChanged);
}

void UIManager::OnStart() {
    // Constructions that entered the map before OnCreate subscribed raised no event that this
    // object heard, so they are registered here. Null entries are skipped.
    for (const auto& [id, construction] : _landLevelManager->Constructions) {
        if (construction) OnConstructionAdded(*construction);
    }
}

void UIManager::OnDestroy() {
    _floatingBubbleDirector->Dispose();
}

void UIManager::OnConstructionAdded(Construction& construction) {
    InstantiateUpgradeBar(construction.Upgradable.get());
    _floatingBubbleDirector->Register(construction, construction.FloatingBubbleProvider());
}

void UIManager::OnConstructionRemoved(Construction& construction) {
    _floatingBubbleDirector->Unregister(construction.FloatingBubbleProvider());
    RemoveUpgradeBar(construction.Upgradable.get());
}

void UIManager::OnUpgradeConfigChanged(Construction& construction, Upgradable* upgradable) {
    InstantiateUpgradeBar(upgradable);
    // The plate over the selected building follows its new level.
    if (ConstructionTitle && ConstructionTitle->IsActiveAndEnabled() &&
        _selectionTracker->CurrentSelected() == static_cast<ISelectable*>(&construction)) {
        ConstructionTitle->LoadData(construction);
    }
}

void UIManager::InstantiateUpgradeBar(Upgradable* upgradable) {
    // Three cases need no new bar: nothing to upgrade, no upgrade running, or a bar already there.
    // The last test keeps a repeated call, from OnStart and then from a config change, from
    // stacking a second bar.
    if (!upgradable || !upgradable->IsUpgrading() || upgradable->UpgradingBar) return;
    UpgradingBar::Create(*_upgradingBarPool, *upgradable);
}

void UIManager::RemoveUpgradeBar(Upgradable* upgradable) {
    if (upgradable && upgradable->UpgradingBar) upgradable->UpgradingBar->RemoveBar();
}

void UIManager::OpenLandInterface() {
    if (LandInterface) LandInterface->Load();
    ToggleMainInterface(true);
}

void UIManager::ToggleMainInterface(bool value) {
    if (!value) CloseAllModals();
    if (LandInterface) LandInterface->GetObject().SetActive(value);
}

void UIManager::ShowFloatingText(Vector2i emitter, Vec3 position, std::string_view text, const Sprite* sprite) {
    _floatingTextDirector->ShowFloatingText(emitter, position, text, sprite);
}

void UIManager::ToggleCameraLayer(std::string_view layerName, bool value) {
    // Changes what the camera draws. Hits are governed separately by ToggleEventLayer, so a layer
    // can stay visible and yet not react.
    if (_camera) _camera->CullingMask.Set(engine::Layer(layerName), value);
}

void UIManager::ToggleEventLayer(std::string_view layerName, bool value) {
    if (_raycaster) _raycaster->EventMask.Set(engine::Layer(layerName), value);
}

void UIManager::OnCancel() {
    // In move mode the HUD is hidden and only the move panel's buttons work: the key cancels the move.
    if (_landLevelManager->IsMoveMode) {
        if (MoveInterfacePanel && MoveInterfacePanel->ConfirmPanel) {
            MoveInterfacePanel->ConfirmPanel->OnCancel();
        } else {
            // With no confirm panel to pass the key to, the mode is ended directly, so the player
            // is not stuck in it.
            _landLevelManager->SetMoveMode(false);
        }
        return;
    }
    // One press takes one step: with a screen open and a building selected, the first press closes
    // the screen, and a selection that still stands goes with the next.
    if (!ModalStack().empty()) {
        CloseModal();
        return;
    }
    if (_selectionTracker->CurrentSelected()) {
        // Goes through the tracker instead of hiding panels here, so the object gets its
        // OnDeselect and LandSelectionChanged does the closing.
        _selectionTracker->Select(nullptr);
        return;
    }
    AskUserExit().Forget();
}

Task<> UIManager::AskUserExit() {
    if (!co_await ShowExitModal(*this)) Application::Current().Quit();
}

void UIManager::LandSelectionChanged(ISelectable* current, ISelectable* old) {
    // The old object is put away before the new one is shown. Reselecting the same encounter
    // therefore closes and reopens its panel, with its icon turned on and then off again. On a
    // deselection current is null, both casts of it give null and nothing opens.
    if (dynamic_cast<Construction*>(old)) {
        OnConstructionSelected(nullptr);
    } else if (auto* encounter = dynamic_cast<Encounter*>(old)) {
        CloseEncounterInterface();
        encounter->ToggleIcon(true);
    }
    if (auto* construction = dynamic_cast<Construction*>(current)) {
        OnConstructionSelected(construction);
    } else if (auto* encounter = dynamic_cast<Encounter*>(current)) {
        encounter->ToggleIcon(false);
        OpenEncounterInterface(*encounter);
    }
}

void UIManager::OpenEncounterInterface(Encounter& encounter) {
    if (!EncounterInterface || !encounter.Prototype) return;
    EncounterInterface->Load(*encounter.Prototype, encounter.Id,
                             BoundsExtensions::GetTopCenterPoint(encounter.GetBounds()));
    OpenModal(EncounterInterface->GetObject());
}

void UIManager::CloseEncounterInterface() {
    if (!EncounterInterface) return;
    // Only a panel on the stack is closed as a modal. The SetActive after it also covers a panel
    // that is active without having been opened, as Initialize may find it.
    if (IsModalOpen(EncounterInterface->GetObject())) CloseModal(EncounterInterface->GetObject());
    EncounterInterface->GetObject().SetActive(false);
}

void UIManager::OnConstructionSelected(Construction* construction) {
    // The former state is cleared first, whatever follows. A null construction is the deselection,
    // and in move mode a selected building shows neither title nor context panel.
    if (ConstructionTitle) ConstructionTitle->Hide();
    CloseEncounterInterface();
    if (!construction || IsInMoveMode()) {
        ToggleConstructionContextInterface(false, nullptr);
        return;
    }
    if (ConstructionTitle) ConstructionTitle->LoadData(*construction);
    ToggleConstructionContextInterface(true, construction);
}

void UIManager::ToggleConstructionContextInterface(bool value, Construction* construction) {
    if (!ConstructionInterfacePanel) return;
    // Closed even when it is about to be used again, so that going from one building to another
    // loads the new data into a closed panel and then opens it afresh.
    CloseModal(ConstructionInterfacePanel->GetObject());
    if (construction && value) {
        ConstructionInterfacePanel->LoadData(*construction);
        OpenModal(ConstructionInterfacePanel->GetObject());
    }
}

bool UIManager::IsInMoveMode() const {
    // Reads the panel's visibility and not the level manager's IsMoveMode, so it turns true only
    // once OnMoveModeChanged has activated the panel, and stays false without a panel.
    return MoveInterfacePanel && MoveInterfacePanel->GetObject().IsActiveInHierarchy();
}

void UIManager::OnMoveModeChanged(bool isMoveModeActive) {
    if (LandInterface) LandInterface->GetObject().SetActive(!isMoveModeActive);
    ToggleCameraLayer(layers::Encounters, !isMoveModeActive);
    ToggleCameraLayer(layers::Dungeons, !isMoveModeActive);
    ToggleCameraLayer(layers::Bubbles, !isMoveModeActive);
    // Unlike the layers above, constructions stay in the camera's mask and leave only the
    // raycaster's, so they remain visible while they are being moved.
    ToggleEventLayer(layers::Constructions, !isMoveModeActive);
    if (MoveInterfacePanel) {
        if (!isMoveModeActive) MoveInterfacePanel->Detach();
        MoveInterfacePanel->GetObject().SetActive(isMoveModeActive);
    }
    // Both entering and leaving close the screens, so none opened in one mode is left over in the
    // other.
    CloseAllModals();
    if (isMoveModeActive && ConstructionTitle) ConstructionTitle->Hide();
}

void UIManager::GameControllerOnLandCompositionItemResourcesCollected(Guid constructionId, const Amounts& resources,
                                                                      const Amounts& units) {
    const auto* found = _landLevelManager->Constructions.Find(constructionId);
    // An id that is not in the map, or one whose entry is null, has no place to show a text.
    if (!found || !*found) return;
    Construction& construction = **found;
    const Vec3 position = BoundsExtensions::GetTopCenterPoint(construction.GetBounds());

    if (resources) {
        // Each resource gets its own text: 50 of one and 20 of another give "+50" and "+20", both
        // with the same position and the same emitter.
        for (const auto& [id, amount] : *resources) {
            ShowFloatingText(construction.GridPosition(), position, fmt::format("+{}", amount),
                             ResourceManager::LoadResourceIcon(id));
        }
    }
    if (units) {
        for (const auto& [id, count] : *units) {
            const auto prototype = _gameController->ConfigProvider().UnitPrototypes().Get(id);
            // The icon comes from the prototype, so a unit id unknown to the config is skipped and
            // the rest are still shown.
            if (!prototype) continue;
            ShowFloatingText(construction.GridPosition(), position, fmt::format("+{}", count),
                             ResourceManager::LoadUnitIcon(prototype->icon));
        }
    }
}

} // namespace client

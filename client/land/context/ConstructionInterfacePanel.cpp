/*
 * Drives the row of buttons for one building and turns clicks into windows, server requests or
 * move mode. LoadData takes the building and decides from the land's owner, the upgrade state and
 * the prototype which buttons show; the building's ConstructionChanged event runs it again while
 * the panel is enabled. Update then keeps the speed-up price in step with the timer. The template
 * has to fill the button handles before OnCreate listens to them, and Initialize has to supply the
 * services before LoadData or a click uses them.
 */
#include "client/land/context/ConstructionInterfacePanel.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/kit/Buttons.h"
#include "client/core/kit/Surfaces.h"
#include "client/core/kit/Texts.h"
#include "client/core/kit/Theme.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/land/aspects/Producer.h"
#include "client/land/aspects/QueueAspect.h"
#include "client/land/aspects/Upgradable.h"
#include "client/land/constructions/Construction.h"
#include "client/land/level/LandLevelManager.h"
#include "client/land/screens/ConstructionInfoInterface.h"
#include "client/land/screens/QueueInterface.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "protocol/messages/Requests.h"
#include "rules/config/ConstructionPrototype.h"

namespace client {

void ConstructionInterfacePanel::Initialize(GameController& gameController, INetworkManager& networkManager,
                                            LandLevelManager& landLevelManager, SelectionTracker& selectionTracker,
                                            UIManagerBase& uiManager) {
    _uiManager = &uiManager;
    _gameController = &gameController;
    _networkManager = &networkManager;
    _landLevelManager = &landLevelManager;
    _selectionTracker = &selectionTracker;
}

// The listeners live as long as the panel, not the building, so the handlers check `_construction`
// at the time of the click.
void ConstructionInterfacePanel::OnCreate() {
    Listen(SpeedUpButton->Clicked, &ConstructionInterfacePanel::OnSpeedUp);
    Listen(MoveButton->Clicked, &ConstructionInterfacePanel::OnClickMove);
    Listen(ChopButton->Clicked, &ConstructionInterfacePanel::OnClickChop);
    Listen(UpgradeButton->Clicked, [this] {
        if (_construction) OpenConstructionUpgradeInterface(*_uiManager, *_construction);
    });
    Listen(InfoButton->Clicked, [this] {
        if (_construction) OpenConstructionInfoInterface(*_uiManager, *_construction);
    });
    Listen(TrainButton->Clicked, [this] {
        if (!_construction || !_construction->Trainer) return;
        auto& trainer = *_construction->Trainer;
        // The trainer is fetched before the selection is cleared, so opening the window does not
        // depend on what the deselection does to this panel.
        _selectionTracker->Select(nullptr);
        OpenTrainerInterface(*_uiManager, trainer);
    });
    Listen(HealButton->Clicked, [this] {
        if (_construction && _construction->Healer) OpenHealerInterface(*_uiManager, *_construction->Healer);
    });
    Listen(CollectButton->Clicked, [this] {
        if (_construction && _construction->Producer) _construction->Producer->Collect();
    });
}

void ConstructionInterfacePanel::OnEnable() {
    // The subscription is taken only here, so the building has to be loaded before the panel is
    // enabled for its changes to arrive.
    if (_construction) {
        ListenWhileEnabled(_construction->ConstructionChanged, [this](Construction& changed) { LoadData(changed); });
    }
}

// Also the handler for changes of the same building, so it sets buttons both on and off rather
// than assuming a fresh row.
void ConstructionInterfacePanel::LoadData(Construction& construction) {
    _construction = construction;
    const bool owner = _gameController->IsCurrentLandOwner();
    const bool upgrading = construction.Upgradable && construction.Upgradable->IsUpgrading();

    TrainButton->SetActive(owner && construction.Trainer && !upgrading);
    HealButton->SetActive(owner && construction.Healer && !upgrading);
    CollectButton->SetActive(owner && construction.Producer && !upgrading);
    const std::string icon = construction.Producer ? construction.Producer->Icon() : std::string();
    // Without a producer, or with one that names no icon, the sprite is cleared so that the last
    // building's icon does not stay.
    if (CollectButtonIcon)
        CollectButtonIcon->SetSprite(icon.empty() ? nullptr : ResourceManager::LoadResourceIcon(icon));
    // The choices below read the prototype's flags; without one the remaining buttons keep their
    // state.
    if (!construction.Prototype) return;

    const auto& prototype = *construction.Prototype;
    SpeedUpButton->SetActive(owner && upgrading);
    // No data for a next level means that there is nothing to upgrade to. For an owner's idle,
    // static tree at its last level, this and Move are off, Chop is on and Info is off.
    UpgradeButton->SetActive(owner && !upgrading && construction.NextLevelUpgradeData());
    MoveButton->SetActive(owner && !upgrading && !prototype.isStatic);
    ChopButton->SetActive(owner && !upgrading && prototype.isTree);
    InfoButton->SetActive(!prototype.isTree);
    // Sets the price at once instead of leaving an old one until the next frame.
    Update();
}

void ConstructionInterfacePanel::Update() {
    if (!SpeedUpButton->IsActiveAndEnabled()) return;
    // A missing building or timer counts as 0 seconds, which hides the button below.
    const double seconds = _construction && _construction->Upgradable ? _construction->Upgradable->SecondsRemains() : 0;
    if (seconds > 0) {
        SpeedUpCost->SetNumber(_gameController->Logic().ConvertTimeToSpecialCurrency(seconds));
    } else {
        // Hides the button as soon as the timer runs out, without waiting for a change from the
        // server; the next LoadData decides afresh.
        SpeedUpButton->SetActive(false);
    }
}

void ConstructionInterfacePanel::OnSpeedUp() {
    // Sends the id alone: the price on the button is for display and is not part of the request.
    if (_construction)
        _networkManager->SendRequest(ConstructionUpgradeSpeedUpRequest{.ConstructionId = _construction->Id});
}

void ConstructionInterfacePanel::OnClickMove() {
    if (!_construction) return;
    // Selected first, so that move mode starts with this building as the selection.
    _selectionTracker->Select(_construction.Get());
    _landLevelManager->SetMoveMode(true);
}

void ConstructionInterfacePanel::OnClickChop() {
    if (_construction) {
        // Nothing is removed locally; this only asks the server.
        _networkManager->SendRequest(
            DestroyConstructionRequest{.id = _construction->Id, .Reason = DestroyConstructionReason::Chop});
    }
}

// Building the row also binds the panel's handles, since each slot is passed by reference. All
// eight buttons are made here and LoadData picks among them later.
ui::Element ConstructionInterfaceTemplate(ConstructionInterfacePanel& panel) {
    const auto button = [](Handle<ui::Button>& slot, const char* name, const char* icon, const char* caption) {
        return kit::HudButton(slot, std::string("Sprites/Icon/") + icon, caption).Named(name);
    };
    return kit::Hud(
        {ui::Row(
             {
                 button(panel.InfoButton, "InfoButton", "info", "ui.construction.info"),
                 button(panel.UpgradeButton, "UpgradeButton", "upgrade", "ui.construction.upgrade"),
                 kit::HudButton(panel.SpeedUpButton, "Sprites/Icon/speed_up", panel.SpeedUpCost).Named("SpeedUpButton"),
                 button(panel.TrainButton, "TrainButton", "train", "ui.construction.train"),
                 button(panel.HealButton, "HealButton", "heal", "ui.construction.heal"),
                 kit::HudButton(panel.CollectButton, panel.CollectButtonIcon, "ui.construction.collect")
                     .Named("CollectButton"),
                 button(panel.MoveButton, "MoveButton", "move", "ui.construction.move"),
                 button(panel.ChopButton, "ChopButton", "chop", "ui.construction.chop"),
             })
             .Bind(panel.Buttons)
             .At(ui::Bottom)
             .Margin({0, 0, 0, kit::HudFoot})});
}

} // namespace client

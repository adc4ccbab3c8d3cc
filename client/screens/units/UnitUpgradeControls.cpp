/*
 * Picks which one of the experience bar, countdown, start button and collect button stands for a
 * unit's rank upgrade, and sends the player's requests. LoadUpgradeStatus makes the choice and
 * keeps its arguments, so that Reload can repeat it with the holding taken afresh from the
 * profile. A running upgrade also starts a wait that reloads at its finish time. Initialize must
 * come before loading, since the server's time is read from the game controller. The buttons
 * change nothing in the profile themselves: they send a request and stay disabled until a later
 * load enables them.
 */
#include "client/screens/units/UnitUpgradeControls.h"

#include "client/core/modal/Questions.h"
#include "client/core/modal/UIManagerBase.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/core/state/IPlayerContextExtension.h"
#include "rules/economy/GameLogic.h"

#include <fmt/core.h>

namespace client {

void UnitUpgradeControls::Initialize(GameController& gameController, INetworkManager& networkManager,
                                     GameLogic& gameLogic, UIManagerBase& uiManager) {
    _gameController = &gameController;
    _networkManager = &networkManager;
    _gameLogic = &gameLogic;
    _uiManager = uiManager;
}

void UnitUpgradeControls::OnCreate() {
    Listen(StartUpgradeButton->Clicked, &UnitUpgradeControls::OnStartUpgradeButtonClick);
    Listen(CollectUpgradeButton->Clicked, &UnitUpgradeControls::OnCollectUpgradeButtonClick);
}

void UnitUpgradeControls::LoadUpgradeStatus(const UnitFullInformation& unit, bool isPlayerControllable,
                                            bool canDoActions) {
    _unit = unit;
    _isPlayerControllable = isPlayerControllable;
    _canDoActions = canDoActions;

    if (!isPlayerControllable) return ShowOnly(nullptr);

    const bool upgrading = unit.IsUpgradingNow();
    // An upgrade that could start goes first, then a running one; what remains, also a unit ready
    // for upgrade while actions are barred, falls through to the experience bar.
    if (canDoActions && unit.CanBeUpgraded() && !upgrading) {
        ShowOnly(StartUpgradeButton.Get());
        StartUpgradeButton->SetInteractable(true);
        const Amounts cost = unit.GetUpgradeCost();
        // The price has room for one resource, the first in the cost, and is hidden if the cost is
        // absent or empty.
        if (cost && !cost->empty()) {
            const auto& [resource, amount] = *cost->begin();
            UpgradeCost->Set(resource, amount);
        }
        UpgradeCost->SetActive(cost && !cost->empty());
        return;
    }

    if (upgrading) {
        const auto& timer = *unit.Config.UpgradeConfig;
        const bool ready = timer.IsUpgradeReadyAt(_gameController->CurrentServerTime());
        // With a finish at 100 and the server's time at 90, the countdown is shown and a wait
        // begins; at 100 the reload finds it ready and offers the collect button. If actions are
        // barred, the countdown stays even then.
        const bool collects = canDoActions && ready;
        ShowOnly(collects ? static_cast<Component*>(CollectUpgradeButton.Get()) : UpgradeSlider.Get());
        CollectUpgradeButton->SetInteractable(collects);
        if (!collects) UpgradeSlider->Load(unit.Config.UpgradeConfig);
        if (!ready) ReloadAfterUpdateFinished(*timer.FinishTime).Forget();
        return;
    }

    const int max = unit.GetMaxExpForCurrentLevel();
    ExpBar->SetMaxValue(static_cast<float>(max));
    ExpBar->Set(0, static_cast<float>(unit.Config.Exp));
    ExpBarText->SetText(fmt::format("{}/{}", unit.Config.Exp, max));
    ShowOnly(ExpBar.Get());
}

void UnitUpgradeControls::Reload() {
    const auto player = _gameController->Player();
    // Replaces just the holding; the name and the two flags stay as last loaded. Without a player
    // the holding becomes a default one.
    _unit.Config = player ? player->army.OrEmpty().Get(_unit.InternalName) : UnitConfig();
    LoadUpgradeStatus(_unit, _isPlayerControllable, _canDoActions);
}

void UnitUpgradeControls::ShowOnly(Component* shown) const {
    // One pass both shows the chosen component and hides the others, so two can never be left on
    // together.
    for (Component* each : std::initializer_list<Component*>{ExpBar.Get(), UpgradeSlider.Get(),
                                                             StartUpgradeButton.Get(), CollectUpgradeButton.Get()}) {
        each->SetActive(each == shown);
    }
}

Task<> UnitUpgradeControls::ReloadAfterUpdateFinished(Timestamp finish) {
    // Taken while hidden, the token lasts through the next showing. Each wait reloads, also one begun for an earlier
    // load: it reads the profile as it then stands.
    co_await IPlayerContextExtension::WaitUntilServerTime(*_gameController, finish, WhileEnabled());
    Reload();
}

Task<> UnitUpgradeControls::OnStartUpgradeButtonClick() {
    // Disabled before anything is awaited, so that a second click cannot open another question or
    // send a second request.
    StartUpgradeButton->SetInteractable(false);
    // Copied because another unit may be loaded into these controls while the question is open;
    // the request must still name the one that was clicked.
    const std::string unitId = _unit.InternalName;
    const auto player = _gameController->Player();
    const Amounts missing = player ? player->GetMissingResources(_unit.GetUpgradeCost()) : Amounts();
    const auto price = _gameLogic->ConvertResourcesToSpecialCurrency(missing);

    bool allowed = false;
    // The question is asked only when what is missing has a price above zero. Without it the flag
    // stays false, so special currency is never allowed unless the player has confirmed it.
    if (price && *price > 0 && _uiManager) {
        allowed = co_await OpenSpendSpecialsConfirmInterfaceAsync(*_uiManager, missing, *price);
    }
    _networkManager->SendRequest(UpgradeUnitRequest{.UnitId = unitId, .IsSpecialsSpendAllowed = allowed});
}

void UnitUpgradeControls::OnCollectUpgradeButtonClick() {
    CollectUpgradeButton->SetInteractable(false);
    _networkManager->SendRequest(UpgradeUnitCollectRequest{.UnitId = _unit.InternalName});
}

} // namespace client

/*
 * Turns the finish time in a building's upgrade config into a state, a collect bubble and events,
 * and shows a pooled mark while the next level's preconditions are met. SetConfig and OnEnable
 * lead to ReloadState, which checks the mark and, for the land's owner, starts WaitForFinish; that
 * activates the bubble when the time comes. Clicking the bubble runs FinishUpgrade, which sends
 * the collect request.
 */
#include "client/land/aspects/Upgradable.h"

#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/core/state/IPlayerContextExtension.h"
#include "client/land/constructions/Construction.h"
#include "engine/assets/Assets.h"
#include "engine/drawing/SpriteRenderer.h"
#include "protocol/messages/Requests.h"
#include "rules/config/ConstructionPrototype.h"

namespace client {

Upgradable::Upgradable(GameController& gameController, INetworkManager& networkManager,
                       ReadyToUpgradeMark::Pool& markPool, Construction& construction)
    : _gameController(&gameController), _networkManager(&networkManager), _construction(construction),
      _readyToUpgradeMarkPool(markPool) {
    // Set once, as the action never changes; WaitForFinish adds the icon and the active flag.
    _floatingBubbleConfig.OnClick = [this] { FinishUpgrade(); };
}

void Upgradable::SetConfig(Ref<UpgradeConfig> config) {
    _config = std::move(config);
    UpgradeConfigChanged.Raise();
    if (_construction && _construction->IsActiveAndEnabled()) ReloadState();
}

ConstructionState Upgradable::GetState() const {
    return IsUpgrading() ? ConstructionState::Stopped : ConstructionState::Idling;
}

bool Upgradable::IsUpgrading() const {
    // With a finish time of 100 this holds at 99, and IsUpgradeReady holds from 100 on. The two
    // are never true for the same moment, and both are false without a timer.
    return HasTimer() && *_config->FinishTime > _gameController->CurrentServerTime();
}

bool Upgradable::IsUpgradeReady() const {
    return HasTimer() && *_config->FinishTime <= _gameController->CurrentServerTime();
}

double Upgradable::SecondsRemains() const {
    return HasTimer() ? _config->SecondsRemains(_gameController->CurrentServerTime()) : 0;
}

double Upgradable::SecondsTotal() const {
    return _config ? _config->DurationSeconds() : 0;
}

void Upgradable::FinishUpgrade() {
    _floatingBubbleConfig.IsActive = false;
    FloatingBubbleChanged.Raise(*this);
    _networkManager->SendRequest(ConstructionUpgradeCollectRequest{.ConstructionId = _construction->Id});
    // Raised as soon as the request is sent, not on its answer; the countdown bar removes itself
    // on this event.
    UpgradeFinished.Raise();
}

// Takes a mark only when none is held and returns it only when one is, so repeated calls with the
// same outcome change nothing. Both events subscribed in OnEnable can therefore call it freely.
void Upgradable::CheckIfReadyToUpgrade() {
    if (!_construction) return;
    const auto next = _construction->NextLevelUpgradeData();
    // Without data for a next level there is nothing to build, and the preconditions are not read.
    const bool isReady = next && _gameController->GetUnmetPreconditions(next->Preconditions).OrEmpty().empty();
    if (isReady && !_readyToUpgradeMark && _readyToUpgradeMarkPool) {
        ReadyToUpgradeMark& mark = _readyToUpgradeMarkPool->Take();
        Object& object = mark.GetObject();
        object.SetParent(_construction->GetObject());
        object.SetLayerRecursively(_construction->GetObject().GetLayer());
        // Over the building's upper right shoulder.
        const Bounds bounds = _construction->GetBounds();
        // For a building centred at x 100, 80 wide and with its top at 200, the mark goes to (120,
        // 180). It is activated only after it has been placed.
        object.SetPosition(Vec2(bounds.Center().x + bounds.Size().x / 4, bounds.Max.y - 20));
        object.SetActive(true);
        _readyToUpgradeMark = mark;
    } else if (!isReady && _readyToUpgradeMark) {
        if (_readyToUpgradeMarkPool) _readyToUpgradeMarkPool->Despawn(*_readyToUpgradeMark);
        _readyToUpgradeMark = nullptr;
    }
}

// The mark and the state event are handled on any land, with or without a timer; only the wait
// needs both the owner and a timer.
void Upgradable::ReloadState() {
    CheckIfReadyToUpgrade();
    StateChanged.Raise();
    _disableCancellationSource.reset();
    if (!_gameController->IsCurrentLandOwner() || !HasTimer()) return;
    _disableCancellationSource.emplace();
    WaitForFinish(_disableCancellationSource->Token()).Forget();
}

Task<> Upgradable::WaitForFinish(CancellationToken token) {
    if (!HasTimer()) co_return;
    co_await IPlayerContextExtension::WaitUntilServerTime(*_gameController, *_config->FinishTime, token);
    _floatingBubbleConfig.IsActive = true;
    _floatingBubbleConfig.Icon = ReadyIcon;
    FloatingBubbleChanged.Raise(*this);
    UpgradeReady.Raise();
}

void Upgradable::OnEnable() {
    _subscriptions += _gameController->PreconditionMaybeChanged.Subscribe([this] { CheckIfReadyToUpgrade(); });
    _subscriptions += _gameController->ResourcesChanged.Subscribe([this] { CheckIfReadyToUpgrade(); });
    ReloadState();
}

void Upgradable::OnDisable() {
    if (_disableCancellationSource) _disableCancellationSource->Cancel();
    // OnEnable adds both subscriptions anew, so they must be cleared here or each showing would
    // add another pair.
    _subscriptions.Clear();
}

} // namespace client

/*
 * Turns the hours passed on the server's clock into a building's state and a bubble that offers
 * the collection. SetConfig or OnEnable leads to ReloadState, which starts a wait for the land's
 * owner; the wait ends in ToggleBubble once a whole hour has passed. A click on the bubble runs
 * Collect, which sends the request and hides the bubble. Changes of the player's resources or
 * limits reach UpdateError, which revises a bubble only while it is showing.
 */
#include "client/land/aspects/Producer.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/land/constructions/Construction.h"
#include "client/land/screens/ConstructionInfoInterface.h"
#include "engine/tasks/Scheduler.h"
#include "protocol/messages/Requests.h"
#include "rules/economy/GameLogic.h"
#include "rules/player/Player.h"

namespace client {

Producer::Producer(GameController& gameController, INetworkManager& networkManager, UIManagerBase& uiManager,
                   Construction& construction, Ref<const ProduceResourcesData> data)
    : _gameController(&gameController), _networkManager(&networkManager), _construction(construction),
      _data(std::move(data)) {
    // Captures the manager by reference, so it must outlive this subscription.
    _doubleClick = construction.DoubleClick.Subscribe(
        [this, &uiManager] { OpenConstructionInfoInterface(uiManager, *_construction); });
    _subscriptions += _gameController->ResourcesChanged.Subscribe([this] { UpdateError(); });
    _subscriptions += _gameController->ResourceLimitsChanged.Subscribe([this] { UpdateError(); });
}

Producer::~Producer() = default;

void Producer::SetConfig(Ref<ProducerConfig> config) {
    _config = std::move(config);
    // A disabled construction takes the config without starting a wait; OnEnable reloads later.
    if (_construction && _construction->IsActiveAndEnabled()) ReloadState();
}

ConstructionState Producer::GetState() const {
    return IsFulfilled() ? ConstructionState::Idling : ConstructionState::Working;
}

int Producer::TicksToCollect() const {
    if (!_config) return 0;
    const double seconds = TotalSeconds(_gameController->CurrentServerTime() - _config->StartedAt);
    // The cast drops the unfinished hour: 7199 seconds give 1, 7200 give 2.
    return static_cast<int>(seconds / 3600);
}

bool Producer::IsFulfilled() const {
    if (!_data) return false;
    const int hours = TicksToCollect();
    for (const auto& [resource, cap] : _data->limit.OrEmpty()) {
        const int* rate = _data->resources ? _data->resources->Find(resource) : nullptr;
        // One full resource is enough: at 50 an hour with a cap of 200, four hours fulfil it. The
        // product is widened because two ints could overflow.
        if (rate && static_cast<long long>(*rate) * hours >= cap) return true;
    }
    return false;
}

bool Producer::CanPlayerCollectMoreResources() const {
    const auto player = _gameController->Player();
    if (!player || !_data) return false;
    for (const auto& [resource, rate] : _data->resources.OrEmpty()) {
        // The player's storage never caps the premium currency; a building's own storage may.
        if (!GameLogic::IsCurrencyHasLimit(resource)) continue;
        const int amount = player->resources ? player->resources.Get(resource) : 0;
        const int limit = player->resourceLimits ? player->resourceLimits.Get(resource) : 0;
        // One full storage blocks the whole collection, while 990 of 1000 still allows it,
        // whatever the yield. Missing limits count as 0 and so block too.
        if (amount >= limit) return false;
    }
    return true;
}

std::string Producer::Icon() const {
    if (!_data || _data->resources.OrEmpty().empty()) return {};
    return _data->resources.OrEmpty().begin()->first;
}

bool Producer::IsTimeToProduce() const {
    return _construction && !_construction->IsVirtual && _construction->IsActive() && TicksToCollect() > 0;
}

void Producer::ReloadState() {
    StateChanged.Raise();
    _disableCancellationSource.reset();
    // Listeners have heard of the change on any land by now; only the owner gets a wait and a
    // bubble.
    if (!_gameController->IsCurrentLandOwner()) return;
    _disableCancellationSource.emplace();
    WaitUntilReady(_disableCancellationSource->Token()).Forget();
}

// The token ends the wait: a coroutine is bound to the tokens that it takes.
Task<> Producer::WaitUntilReady([[maybe_unused]] CancellationToken token) {
    const bool isReady = IsTimeToProduce();
    // Also clears a bubble left from before when nothing is ready yet.
    ToggleBubble(isReady);
    if (isReady) co_return;
    co_await Scheduler::Current().WaitUntil([this] { return IsTimeToProduce(); });
    ToggleBubble(true);
}

void Producer::ToggleBubble(bool active) {
    _floatingBubbleConfig.IsActive = active;
    _floatingBubbleConfig.Icon = ResourceManager::LocateResourceIcon(Icon());
    const bool can = CanPlayerCollectMoreResources();
    _floatingBubbleConfig.IsError = !can;
    // The lambda that does nothing keeps OnClick callable; an empty std::function would throw.
    _floatingBubbleConfig.OnClick = can ? std::function<void()>([this] { Collect(); }) : [] {};
    // Raised last, so that listeners who read GetFloatingBubble see all fields updated.
    FloatingBubbleChanged.Raise(*this);
}

void Producer::UpdateError() {
    // A hidden bubble is skipped, as ToggleBubble works the error out anew when it shows one.
    if (!_floatingBubbleConfig.IsActive) return;
    const bool can = CanPlayerCollectMoreResources();
    _floatingBubbleConfig.IsError = !can;
    _floatingBubbleConfig.OnClick = can ? std::function<void()>([this] { Collect(); }) : [] {};
    FloatingBubbleChanged.Raise(*this);
}

void Producer::Collect() {
    if (_floatingBubbleConfig.IsError) return;
    // A copy: the record is the profile's, which only the server changes.
    if (_config) {
        _config = MakeRef<ProducerConfig>(*_config);
        // Restarting the count here brings TicksToCollect to 0 at once, ahead of the server's
        // answer.
        _config->StartedAt = _gameController->CurrentServerTime();
    }
    _networkManager->SendRequest(ConstructionResourceCollectRequest{.ConstructionId = _construction->Id});
    _floatingBubbleConfig.IsActive = false;
    FloatingBubbleChanged.Raise(*this);
}

void Producer::OnEnable() {
    ReloadState();
}

void Producer::OnDisable() {
    // Ends a pending wait, so that it shows no bubble while the producer is disabled.
    if (_disableCancellationSource) _disableCancellationSource->Cancel();
}

} // namespace client

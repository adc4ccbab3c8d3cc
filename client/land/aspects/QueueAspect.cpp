/*
 * Follows a building's queue of timed units and offers a bubble once the first one is done.
 * SetConfig on the trainer or healer passes the queue to SetQueue, which calls ReloadState while
 * the building is active; otherwise OnEnable does so later. ReloadState tells listeners and, on
 * the player's own land, starts WaitForFirst, which sleeps until the first item's end and then
 * fills and announces the bubble. Training, healing, collecting and removing only send requests:
 * the queue held here is replaced only by the next SetConfig.
 */
#include "client/land/aspects/QueueAspect.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/core/state/IPlayerContextExtension.h"
#include "client/land/constructions/Construction.h"
#include "client/land/screens/QueueInterface.h"
#include "protocol/messages/Requests.h"
#include "rules/config/ConstructionPrototype.h"
#include "rules/config/IConfigProvider.h"
#include "rules/config/UnitPrototype.h"

namespace client {

QueueAspect::QueueAspect(GameController& gameController, INetworkManager& networkManager, UIManagerBase& uiManager,
                         Construction& construction)
    : _gameController(gameController), _networkManager(networkManager), _uiManager(uiManager),
      _construction(construction) {
    // On any land: the server decides what a request from the screen may do.
    _doubleClick = construction.DoubleClick.Subscribe([this] { OpenScreen(); });
}

QueueAspect::~QueueAspect() = default;

// The queue is a raw pointer into the record that the owner keeps alive, so the two are replaced
// together. The owner's type is erased because trainer and healer records differ.
void QueueAspect::SetQueue(std::shared_ptr<const void> owner, const QueueState* queue) {
    _queueOwner = std::move(owner);
    _queue = queue;
    if (_construction && _construction->IsActiveAndEnabled()) ReloadState();
}

// Null entries are left out, so callers may dereference each element. With no queue set the result
// is empty. The returned references keep their items alive after the queue itself is replaced.
std::vector<Ref<QueueItem>> QueueAspect::GetQueue() const {
    std::vector<Ref<QueueItem>> items;
    if (_queue) {
        for (const auto& item : _queue->Items.OrEmpty()) {
            if (item) items.push_back(item);
        }
    }
    return items;
}

// The flag changes before the event, because listeners read the config back through
// GetFloatingBubble. Icon and click action stay as they were.
void QueueAspect::HideBubble() {
    _floatingBubbleConfig.IsActive = false;
    FloatingBubbleChanged.Raise(*this);
}

// Listeners hear of the change on any land, while the wait for the bubble starts only on the
// player's own. The old cancellation source is dropped before that check, so on another player's
// land none is left for OnDisable to cancel.
void QueueAspect::ReloadState() {
    StateChanged.Raise();
    _disableCancellationSource.reset();
    if (!_gameController.IsCurrentLandOwner()) return;
    _disableCancellationSource.emplace();
    WaitForFirst(_disableCancellationSource->Token()).Forget();
}

Task<> QueueAspect::WaitForFirst(CancellationToken token) {
    const auto queue = GetQueue();
    if (queue.empty()) {
        // Raises the change only if a bubble was showing, so an empty queue that stays empty
        // causes no event.
        if (_floatingBubbleConfig.IsActive) HideBubble();
        co_return;
    }
    // This reference outlives the wait because the local vector is kept in the coroutine's frame
    // with its own hold on the items. SetQueue may replace the record in the meantime.
    const Ref<QueueItem>& first = queue.front();
    co_await IPlayerContextExtension::WaitUntilServerTime(_gameController, first->End, token);
    // Time alone can change the state, so listeners are told again here. A single training job
    // that ends at 100 counts as Working at 99 and as Idling at 100, though the queue itself is
    // the same. This comes before the prototype lookup, so an unknown unit id costs only the
    // bubble.
    StateChanged.Raise();
    const auto prototype = _gameController.ConfigProvider().UnitPrototypes().Get(first->ItemId);
    if (!prototype) co_return;
    _floatingBubbleConfig.Icon = ResourceManager::LocateUnitIcon(prototype->icon);
    _floatingBubbleConfig.OnClick = [this] { CollectAll(); };
    _floatingBubbleConfig.IsActive = true;
    FloatingBubbleChanged.Raise(*this);
}

// The cancelled source stays in place; ReloadState replaces it when the building is enabled again.
void QueueAspect::OnDisable() {
    if (_disableCancellationSource) _disableCancellationSource->Cancel();
}

Trainer::Trainer(GameController& gameController, INetworkManager& networkManager, UIManagerBase& uiManager,
                 Construction& construction)
    : QueueAspect(gameController, networkManager, uiManager, construction) {}

void Trainer::SetConfig(Ref<TrainerConfig> config) {
    // A null config becomes an empty one, so that the address of its queue taken below is valid.
    _config = config ? std::move(config) : MakeRef<TrainerConfig>();
    SetQueue(_config, &_config->queueState);
}

ConstructionState Trainer::GetState() const {
    const Timestamp now = _gameController.CurrentServerTime();
    for (const auto& item : GetQueue()) {
        // One unfinished job is enough, wherever it stands in the queue. With ends at 50 and 120,
        // the trainer is Working at 100 and Idling from 120 on, since the comparison is strict.
        if (item->End > now) return ConstructionState::Working;
    }
    return ConstructionState::Idling;
}

// Gives 0 when the building is gone, has no data for its level, or that level has no trainer part.
int Trainer::GetMaxQueueSize() const {
    const auto level = _construction ? _construction->CurrentLevelUpgradeData() : nullptr;
    return level && level->Trainer ? level->Trainer->TrainSlots() : 0;
}

int Trainer::GetQueueFreeSlots() const {
    // Finished units that are still listed take a slot too. The result can be negative: 3 slots
    // and 5 listed items give -2, so test for more than zero.
    return GetMaxQueueSize() - static_cast<int>(GetQueue().size());
}

// Sends the request without looking at the slots, unlike Healer::Heal. The building must still
// exist, as its id is read here.
void Trainer::Train(const std::string& unitId, bool isSpecialsSpendAllowed) {
    _networkManager.SendRequest(ConstructionTrainRequest{
        .ConstructionId = _construction->Id, .ItemId = unitId, .IsSpecialsSpendAllowed = isSpecialsSpendAllowed});
}

void Trainer::Collect(int idx) {
    _networkManager.SendRequest(ConstructionTrainCollectRequest{.ConstructionId = _construction->Id, .Index = idx});
    // The bubble goes at once, without waiting for an answer. If units remain, the next
    // ReloadState starts a new wait, which can bring it back.
    HideBubble();
}

void Trainer::Remove(int idx) {
    _networkManager.SendRequest(ConstructionTrainCancelRequest{.ConstructionId = _construction->Id, .Index = idx});
}

void Trainer::OpenScreen() {
    OpenTrainerInterface(_uiManager, *this);
}

Healer::Healer(GameController& gameController, INetworkManager& networkManager, UIManagerBase& uiManager,
               Construction& construction)
    : QueueAspect(gameController, networkManager, uiManager, construction) {}

void Healer::SetConfig(Ref<HealerConfig> config) {
    _config = config ? std::move(config) : MakeRef<HealerConfig>();
    SetQueue(_config, &_config->queueState);
}

ConstructionState Healer::GetState() const {
    // Asks the queue for its remaining time as a whole instead of looking at each item as the
    // trainer does. No queue means Idling.
    const bool isHealing = Queue() && Queue()->SecondsRemainAt(_gameController.CurrentServerTime()) > 0;
    return isHealing ? ConstructionState::Working : ConstructionState::Idling;
}

int Healer::GetMaxQueueSize() const {
    const auto level = _construction ? _construction->CurrentLevelUpgradeData() : nullptr;
    return level && level->Healer ? level->Healer->HealSlots : 0;
}

int Healer::GetRequiredLevelForQueue(int index) const {
    // Also 0 when the building or its prototype is absent, the same value as for a slot that no
    // level opens.
    return _construction && _construction->Prototype ? _construction->Prototype->GetRequiredLevelForQueue(index) : 0;
}

void Healer::Heal(const std::string& unitId, bool isSpecialsSpendAllowed) {
    // A full queue drops the call silently. With 2 slots, a second unit passes (1 < 2) and a third
    // does not; a level without a healer has 0 slots and lets none through.
    if (static_cast<int>(GetQueue().size()) >= GetMaxQueueSize()) return;
    _networkManager.SendRequest(ConstructionHealRequest{
        .ConstructionId = _construction->Id, .ItemId = unitId, .IsSpecialsSpendAllowed = isSpecialsSpendAllowed});
}

void Healer::Collect(int idx) {
    _networkManager.SendRequest(ConstructionHealCollectRequest{.ConstructionId = _construction->Id, .Index = idx});
    HideBubble();
}

void Healer::Remove(int idx) {
    _networkManager.SendRequest(ConstructionHealCancelRequest{.ConstructionId = _construction->Id, .Index = idx});
}

void Healer::OpenScreen() {
    OpenHealerInterface(_uiManager, *this);
}

} // namespace client

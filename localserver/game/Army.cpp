/*
 * Runs the player's army: training units, healing the fallen and promoting them by rank. Training
 * and healing share the Jobs template, which wraps the queue of one construction, changes it and
 * sends the client its new state. The handlers around it check the request, take payment and move
 * the unit counts in the profile. A job started by one request stays in the queue until a later
 * request cancels or collects it; speeding up only brings its end forward. Promotions use no
 * queue, as their state sits on the unit's own holding.
 */
#include "localserver/game/Handlers.h"
#include "localserver/game/Land.h"
#include "localserver/game/Quests.h"
#include "rules/config/UnitPrototype.h"

namespace localserver {
namespace {

/// The index that stands for every finished job.
constexpr int AllJobs = -1;

const UnitPrototype& RequireUnit(const Visit& visit, const String& unitId) {
    const auto unit = visit.Config.Units.Get(unitId);
    Require(unit, "There is no such unit");
    return *unit;
}

UnitConfig& RequireHolding(Visit& visit, const String& unitId) {
    UnitConfig* holding = visit.Profile.army.Find(unitId);
    Require(holding, "The player has no such unit");
    return *holding;
}

/// The training or healing queue of one construction.
template <class Config>
class Jobs {
public:
    // Lives for one request, as it keeps references to the visit and to the construction. An
    // unknown construction is refused here, before the queue is touched.
    Jobs(Visit& visit, Guid constructionId) : Item(RequireConstruction(visit, constructionId)), _visit(visit) {}

    LandCompositionItem& Item;

    // The slot stays null until the first job is added, so a missing queue counts as empty.
    // Callers rely on this check before they use the slot.
    int Count() const { return Slot() ? Slot()->queueState.SlotsBusy() : 0; }

    void Add(const String& unitId, int seconds) {
        if (!Slot()) Slot() = MakeRef<Config>();
        Slot()->queueState.Enqueue(unitId, seconds, _visit.Now);
        SendQueue();
    }

    /// Returns the unit of the job.
    String Cancel(int index) {
        // Also guards the null slot, since a count of 0 leaves no valid index.
        Require(index >= 0 && index < Count(), "There is no such job");

        // Say job 0 ends at 100 and job 1 waits behind it. Cancelling job 1 at time 40 passes 100
        // to Dequeue, but at time 130 it passes 130, as the one before is over by then. Cancelling
        // job 0 at 40 passes 40.
        QueueState& queue = Slot()->queueState;
        // Copied out first, because Dequeue removes the item that holds it.
        String unitId = queue.Items[index]->ItemId;
        // The later jobs move up to the end of the one before, which may still be running.
        queue.Dequeue(index, index > 0 ? std::max(_visit.Now, queue.Items[index - 1]->End) : _visit.Now);
        SendQueue();
        return unitId;
    }

    void FinishNow() {
        // An absent queue and one with no time left both give 0, so the player is not charged for
        // nothing.
        const double seconds = Count() > 0 ? Slot()->queueState.SecondsRemainAt(_visit.Now) : 0;
        Require(seconds > 0, "There is nothing to speed up");

        _visit.PayForTime(seconds);
        // The jobs are now due but still queued; the units reach the army only through Collect.
        Slot()->queueState.SetEndAt(_visit.Now);
        SendQueue();
    }

    /// Returns the unit of each job taken.
    std::vector<String> Collect(int index) {
        Require(index >= AllJobs && Count() > 0, "There is no such job");

        std::vector<String> units;
        Amounts counts = Amounts::Empty();
        // For AllJobs the index becomes 0, so the loop keeps taking the front job until none there
        // is ready. Any other index takes one job at most and stops at the break below.
        while (const auto job = Slot()->queueState.DequeueIfReady(std::max(index, 0), _visit.Now)) {
            units.push_back(job->ItemId);
            ++counts[job->ItemId];
            if (index != AllJobs) break;
        }
        Require(!units.empty(), "No job is finished");

        _visit.Send(ConstructionResourceCollectResponse{Item.id, Amounts::Empty(), counts});
        SendQueue();
        return units;
    }

private:
    static constexpr bool IsTraining = std::is_same_v<Config, TrainerConfig>;

    // Const, yet it hands out a changeable slot, which works because Item is a reference. The
    // choice is made at compile time, since the two slots have different types and only one of
    // them fits the return type.
    Ref<Config>& Slot() const {
        if constexpr (IsTraining) {
            return Item.trainer;
        } else {
            return Item.healer;
        }
    }

    // Must follow each change to the queue, or the client goes on showing the old one. The field
    // of the other kind of queue is left null.
    void SendQueue() {
        _visit.Send(ConstructionPartialUpdateResponse{.ConstructionId = Item.id,
                                                      .TrainerConfig = IsTraining ? Item.trainer : nullptr,
                                                      .HealerConfig = IsTraining ? nullptr : Item.healer});
    }

    Visit& _visit;
};

// Task is a kind of quest task with a UnitId; a filled-in one describes the deed to be counted.
template <class Task>
void CountUnit(Visit& visit, const String& unitId) {
    Task deed;
    deed.UnitId = unitId;
    CountTowardsQuests(visit, deed);
}

} // namespace

void Handle(Visit& visit, const ConstructionTrainRequest& request) {
    Jobs<TrainerConfig> jobs(visit, request.ConstructionId);
    const UnitPrototype& unit = RequireUnit(visit, request.ItemId);
    // Null where this level of the construction trains nothing, hence the test before it is used.
    const auto trainer = RequireWorkingLevel(visit, jobs.Item).Trainer;
    const auto prototype = visit.Config.Constructions.at(jobs.Item.type);
    Require(trainer && prototype->CanTrainUnit(request.ItemId, jobs.Item.level), "That unit is not trained here");
    Require(jobs.Count() < trainer->TrainSlots(), "The queue is full");
    Require(visit.Meets(unit.BuildPreconditions), "A precondition is not met");

    // The price is taken after all the checks and before the job is queued, so a refused payment
    // adds no job.
    visit.Pay(unit.buildCost, request.IsSpecialsSpendAllowed);
    jobs.Add(request.ItemId, unit.buildTime);
}

void Handle(Visit& visit, const ConstructionTrainCancelRequest& request) {
    const String unitId = Jobs<TrainerConfig>(visit, request.ConstructionId).Cancel(request.Index);
    // The whole price comes back however long the job has run. A unit that the configuration does
    // not know has no price to return.
    if (const auto unit = visit.Config.Units.Get(unitId)) visit.Profile.AddResources(unit->buildCost);
}

void Handle(Visit& visit, const ConstructionTrainInstantRequest& request) {
    Jobs<TrainerConfig>(visit, request.ConstructionId).FinishNow();
}

void Handle(Visit& visit, const ConstructionTrainCollectRequest& request) {
    for (const String& unitId : Jobs<TrainerConfig>(visit, request.ConstructionId).Collect(request.Index)) {
        // The first unit of a kind needs an entry at level 1, because ranks in battle run from 1
        // up to the holding's level. A kind that the player has already keeps its rank.
        visit.Profile.army->TryAdd(unitId, {.Level = 1});
        UnitConfig& holding = visit.Profile.army[unitId];
        ++holding.AliveCount;
        ++holding.TrainedCount;
        CountUnit<UnitTrainedQuestTask>(visit, unitId);
    }
}

void Handle(Visit& visit, const ConstructionHealRequest& request) {
    Jobs<HealerConfig> jobs(visit, request.ConstructionId);
    const UnitPrototype& unit = RequireUnit(visit, request.ItemId);
    UnitConfig& holding = RequireHolding(visit, request.ItemId);
    const auto healer = RequireWorkingLevel(visit, jobs.Item).Healer;
    Require(healer && healer->CanHealUnitType(unit.type), "That unit is not healed here");
    Require(jobs.Count() < healer->HealSlots, "The queue is full");
    Require(holding.DeadCount > 0, "No such unit has fallen");

    visit.Pay(unit.healCost, request.IsSpecialsSpendAllowed);
    // A unit under treatment moves from dead to healing, then to alive when collected or back to
    // dead when cancelled. With 3 dead and none healing, one request leaves 2 and 1, so the sum
    // stays the same.
    --holding.DeadCount;
    ++holding.HealingCount;
    jobs.Add(request.ItemId, unit.healTime);
}

void Handle(Visit& visit, const ConstructionHealCancelRequest& request) {
    const String unitId = Jobs<HealerConfig>(visit, request.ConstructionId).Cancel(request.Index);
    UnitConfig& holding = visit.Profile.army[unitId];
    --holding.HealingCount;
    ++holding.DeadCount;
    if (const auto unit = visit.Config.Units.Get(unitId)) visit.Profile.AddResources(unit->healCost);
}

void Handle(Visit& visit, const ConstructionHealInstantRequest& request) {
    Jobs<HealerConfig>(visit, request.ConstructionId).FinishNow();
}

void Handle(Visit& visit, const ConstructionHealCollectRequest& request) {
    for (const String& unitId : Jobs<HealerConfig>(visit, request.ConstructionId).Collect(request.Index)) {
        UnitConfig& holding = visit.Profile.army[unitId];
        --holding.HealingCount;
        ++holding.AliveCount;
        CountUnit<UnitHealedQuestTask>(visit, unitId);
    }
}

void Handle(Visit& visit, const UpgradeUnitRequest& request) {
    UnitConfig& holding = RequireHolding(visit, request.UnitId);
    // A unit at level 2 asks for the data of rank 3. The result is null when there is no such
    // rank, which the check below turns into a refusal.
    const auto rank = RequireUnit(visit, request.UnitId).GetUpgradeData(holding.Level + 1);
    Require(!holding.UpgradeConfig || !holding.UpgradeConfig->IsUpgrading(), "The unit is being promoted already");
    Require(rank && holding.Exp >= rank->ExpRequired, "The unit has not earned another rank");
    Require(visit.Meets(rank->UpgradePreconditions), "A precondition is not met");

    visit.Pay(rank->upgradeCost, request.IsSpecialsSpendAllowed);
    // The level stays as it is until the promotion is collected, unlike a construction's, which
    // rises when the work starts. Experience is only compared with the requirement, not spent
    // here.
    holding.UpgradeConfig = MakeRef<UpgradeConfig>();
    holding.UpgradeConfig->StartUpgrade(visit.Now, rank->upgradeTime);
}

void Handle(Visit& visit, const UpgradeUnitCollectRequest& request) {
    UnitConfig& holding = RequireHolding(visit, request.UnitId);
    Require(holding.UpgradeConfig && holding.UpgradeConfig->IsUpgradeReadyAt(visit.Now), "The promotion is not due");

    ++holding.Level;
    // Clearing this lets the next promotion start and keeps the same one from being collected
    // twice.
    holding.UpgradeConfig = nullptr;
}

} // namespace localserver

/*
 * Tracks what one visit changes in a profile and turns it into messages. The constructor remembers
 * the parts that travel as deltas, handlers then change the profile freely, and Commit compares
 * the two. Each delta sent, like a whole profile, becomes the new basis for comparison. Responses
 * wait in a queue until the account is saved.
 */
#include "localserver/game/Visit.h"

#include "localserver/game/Quests.h"
#include "rules/economy/GameLogic.h"
#include "rules/preconditions/PreconditionProcessor.h"

#include <algorithm>
#include <tuple>

namespace localserver {
namespace {

// Needs to stand before ChangedEntries: argument-dependent lookup finds nothing for an int, so a
// later declaration would not be seen.
int Comparable(int amount) {
    return amount;
}

// A rank's timer is replaced and never edited, so its address tells whether it changed.
auto Comparable(const UnitConfig& unit) {
    // A change in a field that is not listed here sends no delta.
    return std::tuple(unit.Level, unit.AliveCount, unit.TrainedCount, unit.DeadCount, unit.HealingCount, unit.Exp,
                      unit.UpgradeConfig.get());
}

auto Comparable(const GlobalProducerConfig& producer) {
    return std::tuple(producer.StartedAt, producer.EncounterKilledAt.value_or(Timestamp()));
}

/// Absent when there are none.
template <class Key, class Value>
Map<Key, Value> ChangedEntries(const Map<Key, Value>& before, const Map<Key, Value>& now) {
    // Entries that have vanished are not reported, so an amount that falls to nothing must stay as
    // a zero. From A 5, B 2 to A 5, B 3, C 1 the result is B 3, C 1.
    Map<Key, Value> changed;
    for (const auto& [key, value] : now) {
        const Value* old = before.Find(key);
        if (!old || Comparable(*old) != Comparable(value)) changed.OrCreate()[key] = value;
    }
    return changed;
}

Ref<RandomEncounterChangeSet> ChangedEncounters(const List<RandomEncounterState>& before,
                                                const List<RandomEncounterState>& now) {
    using enum RandomEncounterChangeSet::ChangeType;

    // States are compared whole, so one that no longer equals its former self is sent as removed
    // and then as added.
    auto changes = MakeRef<RandomEncounterChangeSet>();
    for (const auto& state : before) {
        if (std::ranges::find(now, state) == now.end()) changes->Add(Removed, state);
    }
    for (const auto& state : now) {
        if (std::ranges::find(before, state) == before.end()) changes->Add(Added, state);
    }
    return changes->IsEmpty() ? nullptr : changes;
}

} // namespace

Visit::Visit(Realm& realm, Account& account)
    : Shared(realm), Holder(account), Profile(*account.Profile), Config(realm.Data.Config), Now(realm.Now()) {
    RememberProfile();
}

bool Visit::Meets(const PreconditionList& preconditions) const {
    return PreconditionProcessor().GetUnmetPreconditions(*this, preconditions).empty();
}

void Visit::Pay(const Amounts& cost, bool isSpecialsSpendAllowed) {
    Amounts due = cost.OrEmpty();
    if (!Profile.HaveResources(due)) {
        const Amounts missing = Profile.GetMissingResources(due);
        const Optional<int> price = GameLogic(Config).ConvertResourcesToSpecialCurrency(missing);
        Require(isSpecialsSpendAllowed && price, "Resources are missing");

        // What is missing leaves the bill and its price joins it. For a cost of 100 with 60 held,
        // 60 are taken, plus the price of 40.
        for (const auto& [resource, amount] : missing) due[resource] -= amount;
        // Added and not assigned, as the cost itself may include the premium currency.
        due[GameLogic::SpecialCurrency] += *price;
    }
    Require(Profile.SubtractResources(due), "The premium currency does not suffice");
}

void Visit::PayForTime(double seconds) {
    // The price is already in the premium currency, so a shortage of it refuses.
    Pay({{GameLogic::SpecialCurrency, GameLogic::ConvertTimeToSpecialCurrency(seconds)}}, false);
}

RewardData Visit::Grant(RewardData reward) {
    if (reward.Resources) {
        // The range shrinks to the rolled number, so the profile and the returned reward agree: 10
        // to 20 may become 14 to 14.
        for (auto& [resource, range] : reward.Resources) range.Min = range.Max = Shared.Roll(range.Min, range.Max);
    }
    Profile.ReceiveReward(reward);
    Profile.exp += reward.XP;
    return reward;
}

void Visit::SendProfile() {
    // A copy, so that the session key and guild id are filled in for the message and not in the
    // stored profile.
    const auto sent = MakeRef<EVCommon::Player>(Profile);
    const auto guild = Shared.GuildOf(Profile.Id);
    sent->SessionKey = Holder.SessionKey;
    sent->GuildId = guild ? Optional<Guid>(guild->Id) : std::nullopt;

    Send(PlayerResponse{sent, Now});
    RememberProfile();
}

void Visit::Commit() {
    // The handler's own changes go out ahead of the quest messages. Each further step is followed
    // by its own delta, which carries the rewards.
    SendDelta();
    while (AdvanceQuests(*this)) SendDelta();
    // A change that no delta covers needs a response of its own, or it is not saved here.
    if (_responses.empty()) return;

    // Saved before delivery, so that an exception while saving keeps the client from hearing of
    // changes that were not stored.
    Shared.Saves.Save(Holder);
    Shared.Deliver(Profile.Id, std::exchange(_responses, {}));
}

void Visit::RememberProfile() {
    // The order must match the members of Known. Resources and limits share a type, so swapping
    // them would still compile.
    _known = {Profile.resources,        Profile.resourceLimits,           Profile.army, Profile.Unlockables.OrEmpty(),
              Profile.RandomEncounters, Profile.GlobalMapState->Producers};
}

void Visit::SendDelta() {
    PlayerDeltaUpdate delta{
        .ResourcesChanged = ChangedEntries(_known.Resources, Profile.resources),
        .ArmyChanged = ChangedEntries(_known.Army, Profile.army),
        .ResourceLimitsChanged = ChangedEntries(_known.Limits, Profile.resourceLimits),
        .RandomEncounters = ChangedEncounters(_known.Encounters, Profile.RandomEncounters),
        .GlobalProducersChanged = ChangedEntries(_known.Producers, Profile.GlobalMapState->Producers),
    };
    for (const String& key : Profile.Unlockables.OrEmpty()) {
        if (!_known.Unlockables.contains(key)) delta.UnlockablesAdded.OrCreate().push_back(key);
    }

    // An empty delta is not sent, which lets Commit recognise a visit in which nothing happened.
    if (delta.ResourcesChanged || delta.ArmyChanged || delta.UnlockablesAdded || delta.ResourceLimitsChanged ||
        delta.RandomEncounters || delta.GlobalProducersChanged) {
        Send(PlayerDeltaUpdateResponse{std::move(delta)});
        RememberProfile();
    }
}

} // namespace localserver

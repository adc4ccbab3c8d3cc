/*
 * Changes and queries a player's profile in place. ReceiveReward applies a reward and records the
 * resulting values in a PlayerDeltaUpdate, while ApplyDeltaUpdate writes such values over a
 * profile. Repeating an update therefore leaves resources, limits, units and unlockables the same,
 * but an encounter change of type Added appends its entry again. Limits are enforced in
 * AddResources only; totals from an update are taken as they come.
 */
#include "rules/player/Player.h"

#include "rules/economy/GameLogic.h"
#include "rules/player/PlayerExtensions.h"

#include <algorithm>
#include <random>

namespace EVCommon {

namespace {

Amounts Roll(const Map<std::string, ResourceRange>& ranges) {
    std::default_random_engine generator(std::random_device{}());
    Amounts rolled = Amounts::Empty();
    for (const auto& [key, range] : ranges) {
        // A reversed range is undefined behaviour for uniform_int_distribution, so it is rejected
        // first.
        if (range.Min > range.Max) throw std::out_of_range("The reward's range of " + key + " runs backwards.");
        // Both ends can come up: a range of 2 to 4 gives 2, 3 or 4.
        rolled[key] = std::uniform_int_distribution(range.Min, range.Max)(generator);
    }
    return rolled;
}

template <class Key, class Value>
void Overwrite(Map<Key, Value>& target, const Map<Key, Value>& changes) {
    for (const auto& [key, value] : changes.OrEmpty()) target[key] = value;
}

void Unlock(Set& unlockables, const List<String>& keys) {
    // Leaving before OrCreate keeps an absent set absent when there is nothing to unlock.
    if (!keys) return;
    StringSet& held = unlockables.OrCreate();
    for (const String& key : keys) held.insert(key);
}

// A plain copy of a unit shares its timer object, so a later change to the timer would show in
// both the update and the profile.
UnitConfig WithOwnTimer(UnitConfig unit) {
    if (unit.UpgradeConfig) unit.UpgradeConfig = MakeRef<UpgradeConfig>(*unit.UpgradeConfig);
    return unit;
}

void Apply(List<RandomEncounterState>& encounters, const RandomEncounterChangeSet::Change& change) {
    switch (change.ChangeType) {
    // A profile sent without its list of encounters holds none until one is added.
    case RandomEncounterChangeSet::ChangeType::Added: encounters.OrCreate().push_back(change.Value); return;
    case RandomEncounterChangeSet::ChangeType::Removed:
        if (!encounters) return;
        // Equality covers the whole state, not just the id: an entry that differs only in KilledAt
        // stays. One call removes at most one entry.
        if (const auto found = std::ranges::find(*encounters, change.Value); found != encounters->end()) {
            encounters->erase(found);
        }
        return;
    }
    // Reached only by a value outside the enum, since both cases return.
    throw std::out_of_range("");
}

} // namespace

int Player::Level() const {
    // GetMaxLevelOfConstruction needs a Land and answers 0 without a composition, so both cases
    // are settled here as level 1.
    if (!Land || !Land->composition) return 1;
    return PlayerExtensions::GetMaxLevelOfConstruction(*this, GameLogic::MainConstruction).value_or(1);
}

Optional<Guid> Player::CurrentEncounterId() const {
    if (!CurrentEncounter) return {};
    return CurrentEncounter->Id;
}

Amounts Player::AddResources(const Amounts& amounts) {
    Amounts added = Amounts::Empty();
    for (const auto& [key, amount] : amounts.OrEmpty()) {
        const int old = resources.Get(key);
        int total = WrapAdd(old, amount);
        // With a limit of 100, adding 25 to 90 gives 100 and reports 10; adding 5 to 120 also
        // gives 100 and reports -20.
        if (GameLogic::IsCurrencyHasLimit(key)) total = std::min(total, resourceLimits.Get(key));

        resources[key] = total;
        added[key] = WrapSubtract(total, old);
    }
    return added;
}

bool Player::SubtractResources(const Amounts& amounts) {
    if (!amounts) return true;
    // Everything is checked before anything is taken, so a shortage of one resource leaves the
    // others untouched.
    if (!HaveResources(amounts)) return false;

    for (const auto& [key, amount] : amounts) resources[key] = WrapSubtract(resources.Get(key), amount);
    return true;
}

bool Player::HaveResources(const Amounts& amounts) const {
    return std::ranges::all_of(amounts, [&](const auto& need) { return resources.Get(need.first) >= need.second; });
}

Amounts Player::GetMissingResources(const Amounts& amounts) const {
    Amounts missing = Amounts::Empty();
    for (const auto& [key, need] : amounts.OrEmpty()) {
        const int have = resources.Get(key);
        if (!resources.contains(key) || have < need) missing[key] = WrapSubtract(need, have);
    }
    return missing;
}

bool Player::IsLimitReachedForAllResources(const Amounts& amounts) const {
    const auto isFull = [&](const auto& entry) {
        const std::string& key = entry.first;
        return GameLogic::IsCurrencyHasLimit(key) && WrapSubtract(resourceLimits.Get(key), resources.Get(key)) <= 0;
    };
    // An empty or absent request counts as reached. A resource without a limit never does.
    return amounts.OrEmpty().empty() || std::ranges::any_of(amounts, isFull);
}

PlayerDeltaUpdate Player::ReceiveReward(const RewardData& reward) {
    PlayerDeltaUpdate delta;

    if (reward.Resources) {
        // Roll finishes before anything is added, so a reversed range throws while the profile is
        // still unchanged.
        delta.ResourcesChanged = AddResources(Roll(reward.Resources));
        // AddResources returns differences, but the update carries totals, so each entry is
        // replaced by the amount now held.
        for (auto& [key, total] : delta.ResourcesChanged) total = resources.at(key);
    }

    if (reward.Units) {
        auto& changed = delta.ArmyChanged.OrCreate();
        for (const auto& [key, count] : reward.Units) {
            // A type not yet held starts at level 1. Only AliveCount grows; TrainedCount, which
            // the unit cap reads, stays as it was.
            UnitConfig unit = army.Get(key, {.Level = 1});
            unit.AliveCount = WrapAdd(unit.AliveCount, 1);
            changed[key] = army[key] = unit;
        }
    }

    Unlock(Unlockables, reward.Unlockables);
    // Includes keys the player already held, which is harmless because Unlockables is a set.
    delta.UnlockablesAdded = reward.Unlockables;
    return delta;
}

void Player::ApplyDeltaUpdate(const PlayerDeltaUpdate& update) {
    Overwrite(resources, update.ResourcesChanged);
    for (const auto& [key, unit] : update.ArmyChanged.OrEmpty()) army[key] = WithOwnTimer(unit);
    Unlock(Unlockables, update.UnlockablesAdded);
    Overwrite(resourceLimits, update.ResourceLimitsChanged);

    if (update.RandomEncounters) {
        // Order matters: a Removed change can only match an entry that is in the list by then.
        for (const auto& change : update.RandomEncounters->Changes) Apply(RandomEncounters, change);
    }
    for (const auto& [id, state] : update.GlobalProducersChanged.OrEmpty()) GlobalMapState->Producers[id] = state;
}

} // namespace EVCommon

/*
 * Keeps the random encounters of a profile in line with the configured groups: those that have
 * stayed too long go, then each group may gain one. The spawned encounters are in the profile,
 * from where Visit::Commit reports changes, and the waiting times are in the account under the
 * group's id.
 */
#include "localserver/game/RandomEncounters.h"

#include <algorithm>

namespace localserver {
namespace {

using std::chrono::seconds;

void SpawnIfDue(Visit& visit, const EncounterGroup& group) {
    auto& spawned = visit.Profile.RandomEncounters;
    const auto& respawnTicks = visit.Holder.RespawnTicks;
    const auto respawn = respawnTicks.find(group.Id.ToString());
    if (respawn != respawnTicks.end() && visit.Now.Ticks < respawn->second) return;
    if (std::ranges::count(spawned, group.Id, &RandomEncounterState::GroupId) >= group.MaxCount) return;
    if (!visit.Meets(group.Preconditions)) return;

    // A copy, because places already taken, by whichever group, are struck from it.
    std::vector<GlobalEncounterItem> vacant = *group.Encounters;
    std::erase_if(vacant, [&](const GlobalEncounterItem& place) {
        return std::ranges::find(spawned, place.Encounter.id, &RandomEncounterState::Id) != spawned.end();
    });
    if (vacant.empty()) return;

    const int chosen = visit.Shared.Roll(0, static_cast<int>(vacant.size()) - 1);
    spawned.push_back({.Encounter = vacant[chosen], .SpawnedAt = visit.Now, .GroupId = group.Id});
}

} // namespace

void TendRandomEncounters(Visit& visit) {
    if (visit.Profile.CurrentEncounter) return;

    for (const EncounterGroup& group : visit.Shared.Data.EncounterGroups) {
        // Goes over a copy, since RemoveRandomEncounter erases from the list itself. A DespawnTime
        // of zero means that the encounter stays.
        for (const RandomEncounterState& state : std::vector(*visit.Profile.RandomEncounters)) {
            const bool hasLeft = group.DespawnTime > 0 && visit.Now - state.SpawnedAt >= seconds(group.DespawnTime);
            if (state.GroupId == group.Id && hasLeft) RemoveRandomEncounter(visit, state.Id());
        }
        SpawnIfDue(visit, group);
    }
}

void RemoveRandomEncounter(Visit& visit, Guid id) {
    auto& spawned = visit.Profile.RandomEncounters;
    const auto state = std::ranges::find(spawned, id, &RandomEncounterState::Id);
    if (state == spawned.end()) return;

    for (const EncounterGroup& group : visit.Shared.Data.EncounterGroups) {
        if (group.Id != state->GroupId) continue;
        // A later removal in the same group overwrites the wait and so starts it anew. The group
        // id is read through the iterator, hence before the erase.
        visit.Holder.RespawnTicks[group.Id.ToString()] = (visit.Now + seconds(group.RespawnTime)).Ticks;
    }
    spawned->erase(state);
}

} // namespace localserver

/*
 * Records encounter changes in call order and finds one by its type and whole state, so a
 * difference in any field means no match.
 */
#include "rules/player/PlayerDeltaUpdate.h"

#include <algorithm>

namespace EVCommon {

void RandomEncounterChangeSet::Add(ChangeType type, RandomEncounterState state) {
    Changes.push_back({type, std::move(state)});
}

bool RandomEncounterChangeSet::Contains(ChangeType type, const RandomEncounterState& state) const {
    return std::ranges::find(Changes, Change{type, state}) != Changes.end();
}

} // namespace EVCommon

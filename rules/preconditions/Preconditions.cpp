/*
 * Judges each precondition against the player's present land, army and unlockables. The two limits
 * that depend on a level work backwards: they count what exists, add one, find the lowest level in
 * Relation that allows that many, and compare it with the highest active level of the construction
 * concerned. The checks on constructions and units need a player with a Land.
 */
#include "rules/preconditions/Preconditions.h"

#include "rules/player/IPlayerContext.h"
#include "rules/player/Player.h"
#include "rules/player/PlayerExtensions.h"

#include <algorithm>

namespace EVCommon {

using namespace PlayerExtensions;

namespace {

Optional<int> LowestLevelAllowing(const LevelRelation& relation, int count) {
    if (!relation) return {};
    // A std::map is walked in ascending level order, so the first match is the lowest level. With
    // {1: 2, 3: 4}, a count of 3 gives level 3 and a count of 5 gives none.
    for (const auto& [level, allowed] : *relation) {
        if (allowed >= count) return level;
    }
    return {};
}

// No required level means that no level allows the count, so the check fails however high the
// construction is.
bool Reaches(int level, Optional<int> required) {
    return required && level >= *required;
}

} // namespace

bool ConstructionPrecondition::IsPreconditionPass(const IPlayerContext& context) const {
    const auto player = context.Player();
    return std::ranges::any_of(player->Land->composition.OrEmpty(), [&](const auto& item) {
        if (!item) return false;
        const auto level = item->CurrentActiveLevel();
        // Each item is tested by itself, not the highest level: with constructions at 2 and 5, a
        // strict Level of 2 passes.
        return item->type == ConstructionType && level && (IsStrict ? *level == Level : *level >= Level);
    });
}

bool ConstructionMaxCountPrecondition::IsPreconditionPass(const IPlayerContext& context) const {
    return GetConstructionCount(*context.Player(), ConstructionType) < Count;
}

bool ConstructionMaxCountForConstructionLevelPrecondition::IsPreconditionPass(const IPlayerContext& context) const {
    const auto level = GetMaxLevelOfConstruction(*context.Player(), RelatedConstructionType);
    // An empty level means that no related construction works yet, and the check fails.
    return level && Reaches(*level, GetRequiredLevelForNextConstruction(context));
}

Optional<int> ConstructionMaxCountForConstructionLevelPrecondition::GetRequiredLevelForNextConstruction(
    const IPlayerContext& context) const {
    // The added one is the construction about to be built: with two present, the relation must
    // allow three.
    return GetRequiredLevelConstructionForCount(GetConstructionCount(*context.Player(), TargetConstructionType) + 1);
}

Optional<int>
ConstructionMaxCountForConstructionLevelPrecondition::GetRequiredLevelConstructionForCount(int count) const {
    return LowestLevelAllowing(Relation, count);
}

bool UnlockedPrecondition::IsPreconditionPass(const IPlayerContext& context) const {
    const auto player = context.Player();
    // An absent player or an absent set means the key is not unlocked.
    return player && player->Unlockables.OrEmpty().contains(Key);
}

bool UnitMaxCountPrecondition::IsPreconditionPass(const IPlayerContext& context) const {
    const auto level = GetMaxLevelOfConstruction(*context.Player(), ConstructionType);
    return level && Reaches(*level, GetRequiredLevelForNextUnit(context));
}

Optional<int> UnitMaxCountPrecondition::GetRequiredLevelForNextUnit(const IPlayerContext& context) const {
    // Queued units use up the cap before their training ends: 8 trained and 2 queued ask for the
    // level that allows 11.
    return GetRequiredLevelConstructionForCount(WrapAdd(GetUnitTotalCount(*context.Player(), UnitType), 1));
}

Optional<int> UnitMaxCountPrecondition::GetRequiredLevelConstructionForCount(int count) const {
    return LowestLevelAllowing(Relation, count);
}

} // namespace EVCommon

/*
 * Works out which cells a skill hits and which it may target, for either the whole grid or a
 * pattern shifted to the target. For patterns, `GetPossibleTargets` filters the grid through
 * `CanReach`, while `GetDamageAreas` doesn't repeat that range check.
 */
#include "rules/battle/skills/DamageAreaBehaviours.h"

#include "rules/battle/CombatArea.h"

namespace EVCommon {

namespace {

// An absent bound is replaced by the distance itself, so it passes. Offsets 2 and -2 both give the
// distance 3.
bool IsInRange(int offset, Optional<int> min, Optional<int> max) {
    const int distance = WrapAdd(WrapAbs(offset), 1);
    return distance >= min.value_or(distance) && distance <= max.value_or(distance);
}

} // namespace

std::vector<DamageArea> NoTargetDamageAreaBehaviour::GetDamageAreas(const CombatArea& grid, Optional<Vector2i>) const {
    std::vector<DamageArea> areas;
    for (const Vector2i cell : *grid.Layout()) areas.push_back({.Position = cell});
    return areas;
}

std::vector<Optional<Vector2i>> NoTargetDamageAreaBehaviour::GetPossibleTargets(Vector2i, const CombatArea&) const {
    // One entry without a value, not an empty list: there is a choice, but it names no cell.
    return {std::nullopt};
}

bool RelativeCellsDamageAreaBehaviour::CanReach(Vector2i from, Vector2i to) const {
    // The grids face each other, so the rows of the two add up.
    return IsInRange(WrapAdd(from.y, to.y), Range.minY, Range.maxY) &&
           IsInRange(WrapSubtract(to.x, from.x), Range.minX, Range.maxX);
}

std::vector<DamageArea> RelativeCellsDamageAreaBehaviour::GetDamageAreas(const CombatArea& grid,
                                                                         Optional<Vector2i> target) const {
    // `target` must hold a value here.
    const Vector2i centre = *target;
    std::vector<EVCommon::DamageArea> areas;
    areas.reserve(DamageArea.size());
    for (EVCommon::DamageArea area : DamageArea) {
        area.Position = centre + area.Position;
        if (grid.Layout()->IsGridPointInMap(area.Position)) areas.push_back(area);
    }
    // Runs after the cells off the grid are dropped, since the number of cells affects how ties
    // fall.
    SortDamageAreas(areas);
    return areas;
}

std::vector<Optional<Vector2i>> RelativeCellsDamageAreaBehaviour::GetPossibleTargets(Vector2i source,
                                                                                     const CombatArea& grid) const {
    std::vector<Optional<Vector2i>> targets;
    for (const Vector2i cell : *grid.Layout()) {
        if (CanReach(source, cell)) targets.emplace_back(cell);
    }
    return targets;
}

} // namespace EVCommon

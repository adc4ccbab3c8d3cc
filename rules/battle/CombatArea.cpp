/*
 * Keeps one side's units in the order they were added, and answers questions about cells, cover
 * and defeat by walking that list. Since the dead stay in it, each query decides for itself
 * whether they count.
 */
#include "rules/battle/CombatArea.h"

#include <algorithm>

namespace EVCommon {

void CombatArea::Load(Ref<const BattleGridLayout> layout, GridSide side, int wave) {
    Reset();
    _layout = std::move(layout);
    _side = side;
    _currentWave = wave;
}

void CombatArea::Reset() {
    _units.clear();
    _layout = nullptr;
}

bool CombatArea::RemoveUnit(const CombatUnit& unit) {
    // Compares addresses, not ids, so a copy of the unit is not found.
    const auto found = std::ranges::find(_units, &unit, &Ref<CombatUnit>::get);
    if (found == _units.end()) return false;
    _units.erase(found);
    return true;
}

Ref<CombatUnit> CombatArea::GetUnitById(int id) const {
    for (const auto& unit : _units) {
        if (unit->Id == id) return unit;
    }
    return nullptr;
}

Ref<CombatUnit> CombatArea::GetAliveUnitAt(Vector2i cell) const {
    for (const auto& unit : _units) {
        if (!unit->IsDead && unit->Bounds.Contains(cell)) return unit;
    }
    return nullptr;
}

std::vector<Ref<CombatUnit>> CombatArea::GetUnitsInFrontOf(Vector2i cell) const {
    std::vector<Ref<CombatUnit>> shields;
    for (const auto& unit : _units) {
        if (unit->Position().y >= cell.y || cell.x < unit->Bounds.xMin() || cell.x >= unit->Bounds.xMax()) continue;

        // Keeps the list sorted by row with one unit per row: units added at y 2, 0 and 0 give
        // first 2, then 0 and 2, and the second 0 is dropped.
        const auto place = std::ranges::find_if(shields, [&](auto& other) { return !PositionComparer(*other, *unit); });
        if (place == shields.end() || PositionComparer(*unit, **place)) shields.insert(place, unit);
    }
    return shields;
}

UnitPrototype::Consequences CombatArea::CheckConsequences() const {
    using enum UnitPrototype::Consequences;

    bool hasFighters = false;
    for (const auto& unit : _units) {
        const UnitPrototype& prototype = *unit->Prototype;
        // DeathConsequences speaks for the opponent, so Win on a dead unit means that this side
        // has lost. The first dead unit with a consequence decides, even if fighters are still
        // alive.
        if (unit->IsDead && prototype.DeathConsequences == Win) return Lose;
        if (unit->IsDead && prototype.DeathConsequences == Lose) return Win;
        if (!unit->IsDead && !prototype.IsNeutral) hasFighters = true;
    }
    return hasFighters ? None : Lose;
}

bool CombatArea::CanCollapseFirstRow() const {
    return std::ranges::none_of(_units, [](const auto& unit) { return !unit->IsDead && unit->Position().y == 0; });
}

CombatAreaSnapshot CombatArea::ToSnapshot() const {
    std::vector<Ref<CombatUnitSnapshot>> units;
    units.reserve(_units.size());
    for (const auto& unit : _units) units.push_back(MakeRef<CombatUnitSnapshot>(unit->ToSnapshot()));
    return {std::move(units), _currentWave};
}

} // namespace EVCommon

#pragma once

#include "rules/battle/BattleGridLayout.h"
#include "rules/battle/CombatUnit.h"

namespace EVCommon {

/// One side's grid with its units.
class CombatArea {
public:
    static bool PositionComparer(const CombatUnit& a, const CombatUnit& b) { return a.Position().y < b.Position().y; }

    void Load(Ref<const BattleGridLayout> layout, GridSide side, int wave);
    /// Drops the units and the layout.
    void Reset();

    const Ref<const BattleGridLayout>& Layout() const { return _layout; }
    GridSide Side() const { return _side; }
    /// Counted from 0.
    int CurrentWave() const { return _currentWave; }
    void NextWave() { _currentWave = WrapAdd(_currentWave, 1); }

    /// In the order added, the dead included.
    const std::vector<Ref<CombatUnit>>& Units() const { return _units; }
    void AddUnit(Ref<CombatUnit> unit) { _units.push_back(std::move(unit)); }
    bool RemoveUnit(const CombatUnit& unit);

    Ref<CombatUnit> GetUnitById(int id) const;
    Ref<CombatUnit> GetAliveUnitAt(Vector2i cell) const;
    /// Of each row before the cell the first unit in its column, even a dead one; front row first.
    std::vector<Ref<CombatUnit>> GetUnitsInFrontOf(Vector2i cell) const;

    /// What its losses mean for this side. A side with only neutral units left has lost.
    UnitPrototype::Consequences CheckConsequences() const;
    bool CanCollapseFirstRow() const;

    CombatAreaSnapshot ToSnapshot() const;

private:
    Ref<const BattleGridLayout> _layout;
    GridSide _side = GridSide::Player;
    int _currentWave = 0;
    std::vector<Ref<CombatUnit>> _units;
};

} // namespace EVCommon

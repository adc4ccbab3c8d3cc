#pragma once

#include "rules/battle/Snapshots.h"
#include "rules/config/EncounterPrototype.h"
#include "rules/config/UnitPrototype.h"
#include "rules/grid/Bounds2i.h"

namespace EVCommon {

struct UnitSkill {
    Ref<const SkillPrototype> Prototype;
    /// The first turn id at which it may be used again.
    int ReadyAtTurn = 0;

    bool IsReadyForTurn(int turnId) const { return turnId >= ReadyAtTurn; }
    /// In the side's own turns.
    int CooldownRemainsForTurn(int turnId) const;

    UnitSkillSnapshot ToSnapshot() const { return {ReadyAtTurn}; }
};

struct UnitEffect {
    EffectType Type = EffectType::None;
    int Value = 0;
    /// Counted down at every turn change; the effect goes at the one after it has reached 0.
    int Duration = 0;

    UnitEffectSnapshot ToSnapshot() const { return {Type, Value, Duration}; }
};

/// A unit in battle.
struct CombatUnit {
    /// A rank without data throws `std::out_of_range`.
    CombatUnit(Ref<const UnitPrototype> prototype, int id, const EncounterUnitConfig& config, GridSide side,
               bool isStatic);
    CombatUnit(Ref<const UnitPrototype> prototype, const CombatUnitSnapshot& snapshot);

    /// Unique across both grids.
    int Id = 0;
    /// Its position is the cell with the smallest x and y.
    Bounds2i Bounds;
    int HP = 0;
    /// Earned in this battle.
    int Exp = 0;
    int Rank = 0;
    /// Only a fatal hit kills, so a unit can live with 0 hit points. The dead keep their cells.
    bool IsDead = false;
    /// Placed by the encounter rather than the player: it earns no experience and is left out of the result.
    bool IsStatic = false;
    GridSide Side = GridSide::Player;
    Ref<const UnitPrototype> Prototype;
    String PrototypeName;
    /// A skill's id is its index.
    std::vector<Ref<UnitSkill>> Skills;
    std::vector<UnitEffect> Effects;

    Vector2i Position() const { return Bounds.position; }
    void MoveTo(Vector2i cell) { Bounds.position = cell; }

    /// Absent when the unit was restored with a rank that has no data.
    Ref<const UnitUpgradeData> CurrentUpgrade() const { return Prototype->GetUpgradeData(Rank); }
    /// False while it is stunned or captured.
    bool CanUseSpells() const;
    /// Absent for an id out of range.
    Ref<UnitSkill> GetSkill(int skillId) const;

    CombatUnitSnapshot ToSnapshot() const;
};

} // namespace EVCommon

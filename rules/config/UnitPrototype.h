#pragma once

#include "rules/battle/skills/SkillPrototype.h"
#include "rules/grid/Vector2i.h"
#include "rules/preconditions/IPrecondition.h"

namespace EVCommon {

struct UnitStats {
    int hp = 0;
    /// Percent of a hit that the unit takes for one behind it.
    int cover = 0;
    /// Percent taken off an attacker's hit chance.
    int agility = 0;
    /// Percent taken off the damage of each kind.
    Map<DamageType, int> resist;
};

/// One rank of a unit.
struct UnitUpgradeData {
    int ExpRequired = 0;
    Amounts upgradeCost;
    /// In seconds.
    int upgradeTime = 0;
    PreconditionList UpgradePreconditions;
    UnitStats stats;
    List<Ref<const SkillPrototype>> skills;
};

struct UnitPrototype {
    /// What a unit's death means for the side that killed it.
    enum class Consequences { None = 0, Win = 1, Lose = 2 };

    String icon;
    String name;
    String desc;
    Vector2i size;
    UnitType type = UnitType::Any;
    /// For automatic placement; 0 is none.
    int preferredRow = 0;
    bool isBlocking = false;
    bool IsNeutral = false;
    bool IsHero = false;
    int ExpPerDeath = 0;
    Amounts healCost;
    int healTime = 0;
    Amounts buildCost;
    int buildTime = 0;
    PreconditionList BuildPreconditions;
    /// Rank 1 first.
    List<Ref<const UnitUpgradeData>> Upgrades = List<Ref<const UnitUpgradeData>>::Empty();
    Consequences DeathConsequences = Consequences::None;

    /// One more than the number of ranks, as the server counts it.
    int MaxUnitRank() const { return static_cast<int>(Upgrades.OrEmpty().size()) + 1; }

    /// Absent for a rank that has no data.
    Ref<const UnitUpgradeData> GetUpgradeData(int rank) const;

    Optional<int> GetExpForLevel(int rank) const;
    int GetMaxExpForLevel(int rank) const;
    int GetExpLimit() const;
    int GetLevelFromExp(int exp) const;
};

} // namespace EVCommon

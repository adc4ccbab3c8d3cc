#pragma once

#include "rules/battle/CombatUnit.h"

namespace EVCommon {

/// One hit of a skill, of an effect or of a side's downfall.
struct DamageInfo {
    EVCommon::GridSide GridSide = EVCommon::GridSide::Player;
    Vector2i Position;
    DamageInfoType Type = DamageInfoType::Normal;
    int Damage = 0;
    bool IsIgnoreArmor = false;
    bool IsFatal = false;
    /// Absent for a cell without a unit.
    Optional<int> AffectedUnitId;
    /// What the hit places on the unit.
    std::vector<UnitEffect> Effects;
};

} // namespace EVCommon

#pragma once

#include "rules/base/Arithmetic.h"
#include "rules/base/Ref.h"
#include "rules/land/UpgradeConfig.h"

namespace EVCommon {

/// What one battle did to one unit type.
struct UnitConfigDelta {
    int DeadCount = 0;
    int Exp = 0;

    bool operator==(const UnitConfigDelta&) const = default;
};

/// A player's holding of one unit type.
struct UnitConfig {
    /// The units' rank.
    int Level = 0;
    int AliveCount = 0;
    /// What the cap on the number of units counts.
    int TrainedCount = 0;
    int DeadCount = 0;
    int HealingCount = 0;
    int Exp = 0;
    Ref<EVCommon::UpgradeConfig> UpgradeConfig;

    int TotalCount() const { return WrapAdd(WrapAdd(AliveCount, DeadCount), HealingCount); }

    void ApplyDelta(UnitConfigDelta delta) {
        AliveCount = WrapSubtract(AliveCount, delta.DeadCount);
        DeadCount = WrapAdd(DeadCount, delta.DeadCount);
        Exp = WrapAdd(Exp, delta.Exp);
    }
};

} // namespace EVCommon

#pragma once

#include "client/core/Namespaces.h"
#include "rules/config/UnitPrototype.h"
#include "rules/player/UnitConfig.h"

namespace client {

/// One unit type of the player's army, as the screens show it.
struct UnitFullInformation {
    UnitConfig Config;
    /// The prototype's id.
    std::string InternalName;
    /// Absent for a unit that the configuration does not know.
    Ref<const UnitPrototype> Prototype;

    /// There is a next rank, and the unit has the experience for it.
    bool CanBeUpgraded() const;
    bool IsUpgradingNow() const { return Config.UpgradeConfig && Config.UpgradeConfig->IsUpgrading(); }

    /// Absent at the highest rank.
    Amounts GetUpgradeCost() const;

    /// At the highest rank, the unit's own experience: its bar shows full.
    int GetMaxExpForCurrentLevel() const;
};

enum class UnitState { Active = 0, InRecovery = 1, Dead = 2 };

namespace UnitConfigStateExtensions {
/// Whether at least one of the units is in that state.
bool Match(const UnitConfig& config, UnitState state);
} // namespace UnitConfigStateExtensions

} // namespace client

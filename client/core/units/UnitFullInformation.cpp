/*
 * Answers questions about a unit's rank and condition from its counts and its prototype's data for
 * the next level. A missing prototype is treated like the highest rank: no upgrade, no cost.
 */
#include "client/core/units/UnitFullInformation.h"

namespace client {

namespace {

Optional<int> ExpForNextRank(const UnitFullInformation& unit) {
    return unit.Prototype ? unit.Prototype->GetExpForLevel(WrapAdd(unit.Config.Level, 1)) : std::nullopt;
}

} // namespace

bool UnitFullInformation::CanBeUpgraded() const {
    const auto needed = ExpForNextRank(*this);
    // Reaching the need exactly is enough: 100 of 100 experience allows the upgrade.
    return needed && Config.Exp >= *needed;
}

Amounts UnitFullInformation::GetUpgradeCost() const {
    const auto next = Prototype ? Prototype->GetUpgradeData(WrapAdd(Config.Level, 1)) : nullptr;
    return next ? next->upgradeCost : std::nullopt;
}

int UnitFullInformation::GetMaxExpForCurrentLevel() const {
    return ExpForNextRank(*this).value_or(Config.Exp);
}

bool UnitConfigStateExtensions::Match(const UnitConfig& config, UnitState state) {
    switch (state) {
    case UnitState::Active: return config.AliveCount > 0;
    case UnitState::InRecovery: return config.HealingCount > 0;
    case UnitState::Dead: return config.DeadCount > 0;
    }
    // Reached only by a value outside the enumerators.
    return false;
}

} // namespace client

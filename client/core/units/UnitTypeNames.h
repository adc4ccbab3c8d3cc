#pragma once

#include "client/core/units/UnitFilter.h"
#include "rules/battle/skills/SkillPrototype.h"

#include <string_view>

namespace client {

/// The name of a damage type as its icon's file names spell it.
std::string_view DamageTypeName(DamageType type);

/// The tabs of a list of the player's units: every type, then one per type, each with its caption and icon.
UnitTypeFilter ArmyTypeFilters();

} // namespace client

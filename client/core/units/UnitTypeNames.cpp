/*
 * Supplies the fixed names of damage types and builds the filter tabs for a list of units. A
 * constant table drives the tabs: each row gives the type to filter by, the ending of the
 * caption's key and the ending of the icon's path.
 */
#include "client/core/units/UnitTypeNames.h"

#include "client/core/kit/Texts.h"

#include <fmt/core.h>

namespace client {

std::string_view DamageTypeName(DamageType type) {
    switch (type) {
    case DamageType::Unknown: return "Unknown";
    case DamageType::Bullet: return "Bullet";
    case DamageType::Crush: return "Crush";
    case DamageType::Explosion: return "Explosion";
    case DamageType::Stab: return "Stab";
    case DamageType::Flame: return "Flame";
    }
    // Covers values outside the enumerators.
    return "Unknown";
}

UnitTypeFilter ArmyTypeFilters() {
    struct Tab {
        UnitType Type;
        const char* Name;
        const char* Icon;
    };
    // The order of the rows is the order of the tabs.
    static constexpr Tab Tabs[] = {{UnitType::Any, "Any", "any"},
                                   {UnitType::Hero, "Hero", "hero"},
                                   {UnitType::Infantry, "Infantry", "infantry"},
                                   {UnitType::Artillery, "Artillery", "artillery"},
                                   {UnitType::Vehicle, "Vehicle", "vehicle"},
                                   {UnitType::Tank, "Tank", "tank"}};
    UnitTypeFilter filters;
    for (const Tab& tab : Tabs) {
        // Only the type is given, so the hero condition stays at Any. The Tank row yields
        // "unit_type.Tank" and "Sprites/Icon/type_tank".
        filters.UnitTypeMappings.push_back({.Filter = {tab.Type},
                                            .LocalizedString = kit::ClientText(fmt::format("unit_type.{}", tab.Name)),
                                            .Image = fmt::format("Sprites/Icon/type_{}", tab.Icon)});
    }
    return filters;
}

} // namespace client

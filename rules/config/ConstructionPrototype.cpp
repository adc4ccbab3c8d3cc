/*
 * Looks through a construction's levels for the units, healing slots and upgrade data they offer.
 * Levels count from 1 while the list counts from 0, and the searches for a required level share
 * `FirstLevel`.
 */
#include "rules/config/ConstructionPrototype.h"

#include <algorithm>

namespace EVCommon {

namespace {

template <class Test>
Optional<int> FirstLevel(const ConstructionPrototype& construction, Test test) {
    int level = 1;
    for (const auto& data : construction.upgrades.OrEmpty()) {
        if (data && test(*data)) return level;
        // Absent entries count too, so the number stays in step with the position in the list.
        ++level;
    }
    return {};
}

} // namespace

bool HealingData::CanHealUnitType(UnitType type) const {
    // Needs an exact match; an absent list heals nothing.
    return std::ranges::count(UnitTypes.OrEmpty(), type) > 0;
}

Ref<const ConstructionUpgradeData> ConstructionPrototype::GetUpgradeData(int level) const {
    if (!upgrades || level > std::ssize(upgrades)) return nullptr;
    return upgrades[static_cast<std::size_t>(level) - 1];
}

Optional<int> ConstructionPrototype::GetRequiredLevelForUnitTrain(std::string_view unitId) const {
    return FirstLevel(*this, [&](const ConstructionUpgradeData& data) {
        return data.Trainer && std::ranges::count(data.Trainer->UnitList.OrEmpty(), unitId, &String::Text) > 0;
    });
}

bool ConstructionPrototype::CanTrainUnit(std::string_view unitId, int constructionLevel) const {
    const auto required = GetRequiredLevelForUnitTrain(unitId);
    // The first level that lists the unit decides; higher levels needn't list it again.
    return required && constructionLevel >= *required;
}

int ConstructionPrototype::GetRequiredLevelForQueue(int queueId) const {
    const auto hasSlot = [&](const ConstructionUpgradeData& data) {
        // With 1, 1 and 3 slots on levels 1 to 3, queue 1 needs two slots and so level 3.
        return data.Healer && data.Healer->HealSlots >= WrapAdd(queueId, 1);
    };
    return FirstLevel(*this, hasSlot).value_or(0);
}

std::vector<std::string> ConstructionPrototype::GetTrainableUnitTypeList() const {
    StringSet units;
    for (const auto& data : upgrades.OrEmpty()) {
        if (!data->Trainer) continue;
        for (const String& unit : data->Trainer->UnitList.OrEmpty()) units.insert(unit);
    }
    return {units.begin(), units.end()};
}

} // namespace EVCommon

#pragma once

#include "rules/battle/BattleEnums.h"
#include "rules/grid/Vector2i.h"
#include "rules/preconditions/IPrecondition.h"

namespace EVCommon {

struct TrainerData {
    List<String> UnitList;

    int TrainSlots() const { return 1; }
};

struct HealingData {
    int HealSlots = 0;
    /// In seconds.
    int HealTime = 0;
    List<UnitType> UnitTypes;

    bool CanHealUnitType(UnitType type) const;
};

struct ProduceResourcesData {
    /// Produced per hour.
    Amounts resources;
    /// The most that can pile up.
    Amounts limit;
};

/// One level of a construction: what it takes to reach it, and what it can do.
struct ConstructionUpgradeData {
    Amounts Cost;
    /// In seconds.
    int Time = 0;
    int Workers = 1;
    PreconditionList Preconditions;
    Ref<const TrainerData> Trainer;
    Ref<const HealingData> Healer;
    Ref<const ProduceResourcesData> Producer;
    Amounts Storage;
};

struct ConstructionPrototype {
    String icon;
    String name;
    String subtitle;
    String desc;
    Vector2i size;
    /// It cannot be moved.
    bool isStatic = false;
    bool isIndestructible = false;
    /// False when a file omits it.
    bool IsInteractible = true;
    bool isFloor = false;
    bool isTree = false;
    /// Level 1 first.
    List<Ref<const ConstructionUpgradeData>> upgrades;

    bool HasUpgrades() const { return upgrades.OrEmpty().size() > 1; }

    /// Absent above the last level; a level below 1 throws `std::out_of_range`.
    Ref<const ConstructionUpgradeData> GetUpgradeData(int level) const;

    Optional<int> GetRequiredLevelForUnitTrain(std::string_view unitId) const;
    bool CanTrainUnit(std::string_view unitId, int constructionLevel) const;
    /// The first level that has this healing slot, counted from 0; 0 when none has.
    int GetRequiredLevelForQueue(int queueId) const;
    /// Each unit once, in the order in which the levels unlock them.
    std::vector<std::string> GetTrainableUnitTypeList() const;
};

/// One tab of the build menu.
struct BuildMenuCategoryData {
    String icon;
    List<String> items;
    String title;
};

} // namespace EVCommon

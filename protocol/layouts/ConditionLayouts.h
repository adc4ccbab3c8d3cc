/*
 * Describes preconditions and quest tasks as JSON rows and lists the concrete types of both
 * families. The stored rows have no keys, and the type row is computed from the object's own
 * Type(). To write an object known by its base, WriteFamily tries the family's cases, finds the
 * concrete type by dynamic_cast and runs the layout given here for it.
 */
#pragma once

#include "protocol/layouts/LandLayouts.h"
#include "rules/preconditions/Preconditions.h"
#include "rules/quests/QuestTasks.h"

// Preconditions and quest tasks.
namespace protocol {

// Indexed by the enum's number, so 1 reads "Construction" and 4 reads "Unlocked". Inserting a name
// in the middle would shift all those after it.
template <>
inline constexpr auto EnumNames<EVCommon::PreconditionTypes> =
    std::array{"Unknown",  "Construction", "ConstructionMaxCount", "ConstructionMaxCountForLevel",
               "Unlocked", "UnitMaxCount", "FreeWorkers"};

template <>
inline constexpr auto Layout<EVCommon::ConstructionPrecondition> = [](auto& table, auto& condition) {
    // Type() is called through a getter, so the row cannot disagree with the object and
    // ZeroTestTable skips it.
    table.Derived("type", [&] { return condition.Type(); });
    table.JsonOnly("con", condition.ConstructionType);
    table.JsonOnly("l", condition.Level);
    // Left out when false; a missing "s" means the condition is not strict.
    table.JsonOnly("s", condition.IsStrict);
};

template <>
inline constexpr auto Layout<EVCommon::ConstructionMaxCountPrecondition> = [](auto& table, auto& condition) {
    table.Derived("type", [&] { return condition.Type(); });
    table.JsonOnly("con", condition.ConstructionType);
    table.JsonOnly("c", condition.Count);
};

// Two constructions take part, so the related one gets a name of its own, "dep", while "con" stays
// with the target.
template <>
inline constexpr auto Layout<EVCommon::ConstructionMaxCountForConstructionLevelPrecondition> =
    [](auto& table, auto& condition) {
        table.Derived("type", [&] { return condition.Type(); });
        table.JsonOnly("con", condition.TargetConstructionType);
        table.JsonOnly("dep", condition.RelatedConstructionType);
        table.JsonOnly("rel", condition.Relation);
    };

template <>
inline constexpr auto Layout<EVCommon::UnlockedPrecondition> = [](auto& table, auto& condition) {
    table.Derived("type", [&] { return condition.Type(); });
    table.JsonOnly("key", condition.Key);
};

template <>
inline constexpr auto Layout<EVCommon::UnitMaxCountPrecondition> = [](auto& table, auto& condition) {
    table.Derived("type", [&] { return condition.Type(); });
    // The same name as in the construction conditions, next to "unit" for the unit type.
    table.JsonOnly("con", condition.ConstructionType);
    table.JsonOnly("unit", condition.UnitType);
    table.JsonOnly("rel", condition.Relation);
};

// A precondition type must be listed here to be written: without a matching case WriteFamily
// returns null. The order is free as long as no listed type derives from another.
template <>
struct FamilyLayout<EVCommon::IPrecondition> {
    static void ForEachCase(auto visit) {
        using enum EVCommon::PreconditionTypes;
        visit(Case<Construction, EVCommon::ConstructionPrecondition>{});
        visit(Case<ConstructionMaxCount, EVCommon::ConstructionMaxCountPrecondition>{});
        visit(Case<ConstructionMaxCountForLevel, EVCommon::ConstructionMaxCountForConstructionLevelPrecondition>{});
        visit(Case<Unlocked, EVCommon::UnlockedPrecondition>{});
        visit(Case<UnitMaxCount, EVCommon::UnitMaxCountPrecondition>{});
    }
};

// Again ordered by number: 4 reads "UnitHealed" and 5 reads "UnitTrained".
template <>
inline constexpr auto EnumNames<EVCommon::TaskTypes> = std::array{
    "Unknown", "ConstructionCompleted", "ConstructionUpgraded", "EncounterCompleted", "UnitHealed", "UnitTrained"};

// The rows shared by all tasks. It is a plain lambda rather than a Layout, and the task layouts
// call it first with their own table, so "type" and "count" lead the same flat object.
inline constexpr auto TaskLayout = [](auto& table, auto& task) {
    table.Derived("type", [&] { return task.Type(); });
    table.JsonOnly("count", task.Count);
};

template <>
inline constexpr auto Layout<EVCommon::ConstructionCompletedQuestTask> = [](auto& table, auto& task) {
    TaskLayout(table, task);
    table.JsonOnly("constructionId", task.ConstructionId);
};

// Repeats the row of the completed task instead of calling its layout; a change to
// "constructionId" has to be made in both.
template <>
inline constexpr auto Layout<EVCommon::ConstructionUpgradedQuestTask> = [](auto& table, auto& task) {
    TaskLayout(table, task);
    table.JsonOnly("constructionId", task.ConstructionId);
    table.JsonOnly("level", task.Level);
};

template <>
inline constexpr auto Layout<EVCommon::EncounterCompletedQuestTask> = [](auto& table, auto& task) {
    TaskLayout(table, task);
    table.JsonOnly("map", task.Map);
    // The JSON name is shorter than the member, so renaming EncounterItem leaves the text as it
    // is.
    table.JsonOnly("encounter", task.EncounterItem);
};

template <>
inline constexpr auto Layout<EVCommon::UnitHealedQuestTask> = [](auto& table, auto& task) {
    TaskLayout(table, task);
    table.JsonOnly("unitId", task.UnitId);
};

// Both tasks have Count and UnitId, so one lambda fits. The type row is what tells the two apart.
template <>
inline constexpr auto Layout<EVCommon::UnitTrainedQuestTask> = Layout<EVCommon::UnitHealedQuestTask>;

// Works like the precondition family: a task type without a case would be written as null.
template <>
struct FamilyLayout<EVCommon::AbstractQuestTask> {
    static void ForEachCase(auto visit) {
        using enum EVCommon::TaskTypes;
        visit(Case<ConstructionCompleted, EVCommon::ConstructionCompletedQuestTask>{});
        visit(Case<ConstructionUpgraded, EVCommon::ConstructionUpgradedQuestTask>{});
        visit(Case<EncounterCompleted, EVCommon::EncounterCompletedQuestTask>{});
        visit(Case<UnitHealed, EVCommon::UnitHealedQuestTask>{});
        visit(Case<UnitTrained, EVCommon::UnitTrainedQuestTask>{});
    }
};

} // namespace protocol

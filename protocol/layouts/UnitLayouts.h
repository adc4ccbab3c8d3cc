/*
 * Describes unit prototypes, their ranks and their skills as rows that pair a key with a member.
 * Each layout is a generic lambda run against a table object, and the table decides what a row
 * does, so one list of rows can serve both reading and writing. The rows here are all `JsonOnly`
 * or `Derived`, which the wire's table ignores, so the JSON side alone sees them. The name arrays
 * supply the text of enum values, and the `FamilyLayout` ties each kind of damage area behaviour
 * to the record that describes it.
 */
#pragma once

#include "protocol/layouts/BattleLayouts.h"
#include "protocol/layouts/ConditionLayouts.h"
#include "rules/battle/skills/DamageAreaBehaviours.h"
#include "rules/config/UnitPrototype.h"

// Unit prototypes and their skills.
namespace protocol {

// Nothing but position ties a name to its enumerator: "stab" stands at index 4 and so belongs to
// the value 4. A new enumerator needs its name at the matching place, and reordering the list
// would rename existing values.
template <>
inline constexpr auto EnumNames<EVCommon::DamageType> =
    std::array{"Unknown", "bullet", "crush", "explosion", "stab", "flame"};

// This has no bearing on the wire form, where an enum is cast to `int` whatever its names are.
template <>
inline constexpr bool IsWrittenByName<EVCommon::DamageType> = true;

template <>
inline constexpr auto EnumNames<EVCommon::SkillType> = std::array{"Unknown", "line", "ballistic", "direct"};

template <>
inline constexpr bool IsWrittenByName<EVCommon::SkillType> = true;

template <>
inline constexpr auto EnumNames<EVCommon::UnitType> =
    std::array{"Any", "Hero", "Infantry", "Artillery", "Vehicle", "Tank", "Object"};

template <>
inline constexpr auto EnumNames<EVCommon::UnitPrototype::Consequences> = std::array{"None", "Win", "Lose"};

template <>
inline constexpr auto EnumNames<EVCommon::GridSideRelative> = std::array{"Remote", "Local"};

template <>
inline constexpr auto EnumNames<EVCommon::DamageAreaBehaviourType> = std::array{"NoTarget", "RelativeCells"};

template <>
inline constexpr auto Layout<EVCommon::DamageArea> = [](auto& table, auto& area) {
    // The stated default is 100, not zero, so an area of full strength is the one that may go
    // without "p".
    table.JsonOnly("p", area.DamagePercent, {.Default = 100});
    table.JsonOnly("pos", area.Position, {.AlwaysWritten = true});
    table.JsonOnly("o", area.Order);
};

template <>
inline constexpr auto Layout<EVCommon::RangeConstrains> = [](auto& table, auto& range) {
    table.JsonOnly("minY", range.minY);
    table.JsonOnly("maxY", range.maxY);
    table.JsonOnly("minX", range.minX);
    table.JsonOnly("maxX", range.maxX);
};

template <>
inline constexpr auto Layout<EVCommon::NoTargetDamageAreaBehaviour> = [](auto& table, auto& behaviour) {
    // The type is computed from the object and has no member behind it, so a table can read it but
    // not assign it. The lambda holds `behaviour` by reference and must be called while the layout
    // runs, not stored for later. This is the record's only row.
    table.Derived("type", [&] { return behaviour.Type(); }, {.AlwaysWritten = true});
};

template <>
inline constexpr auto Layout<EVCommon::RelativeCellsDamageAreaBehaviour> = [](auto& table, auto& behaviour) {
    table.Derived("type", [&] { return behaviour.Type(); });
    table.JsonOnly("range", behaviour.Range, {.AlwaysWritten = true});
    table.JsonOnly("damageArea", behaviour.DamageArea);
};

template <>
struct FamilyLayout<EVCommon::IDamageAreaBehaviour> {
    // Calls `visit` once for each behaviour with an empty tag object, whose type carries the
    // enumerator and the record. The visitor can therefore pick the record at compile time. A new
    // behaviour needs a case here, a name in the array above and a layout of its own.
    static void ForEachCase(auto visit) {
        using enum EVCommon::DamageAreaBehaviourType;
        visit(Case<NoTarget, EVCommon::NoTargetDamageAreaBehaviour>{});
        visit(Case<RelativeCells, EVCommon::RelativeCellsDamageAreaBehaviour>{});
    }
};

template <>
inline constexpr auto Layout<EVCommon::EffectConfig> = [](auto& table, auto& effect) {
    table.JsonOnly("type", effect.type);
    table.JsonOnly("duration", effect.duration);
    table.JsonOnly("value", effect.value);
};

// The quoted keys are the data's spelling and the members are the program's. A member can be
// renamed freely, but a changed key no longer matches existing data.
template <>
inline constexpr auto Layout<EVCommon::SkillPrototype> = [](auto& table, auto& skill) {
    table.JsonOnly("name", skill.name);
    table.JsonOnly("animation", skill.animation);
    table.JsonOnly("damageAnimation", skill.damageAnimation);
    table.JsonOnly("icon", skill.icon);
    table.JsonOnly("type", skill.type);
    table.JsonOnly("minDamage", skill.minDamage);
    table.JsonOnly("maxDamage", skill.maxDamage);
    table.JsonOnly("criticalRate", skill.criticalRate);
    table.JsonOnly("ignoreCover", skill.ignoreCover);
    table.JsonOnly("cooldown", skill.cooldown);
    table.JsonOnly("ap", skill.ap);
    table.JsonOnly("accuracy", skill.accuracy);
    table.JsonOnly("warmup", skill.warmup);
    table.JsonOnly("damageAreaSide", skill.DamageAreaSide);
    table.JsonOnly("damageAreaBehaviour", skill.DamageAreaBehaviour);
    table.JsonOnly("effects", skill.effects);
};

template <>
inline constexpr auto Layout<EVCommon::UnitStats> = [](auto& table, auto& stats) {
    table.JsonOnly("hp", stats.hp);
    table.JsonOnly("cover", stats.cover);
    table.JsonOnly("agility", stats.agility);
    table.JsonOnly("resist", stats.resist);
};

// Some keys are shortened, such as "upgpc" for `UpgradePreconditions`, so searching the data for a
// member's name can miss its row.
template <>
inline constexpr auto Layout<EVCommon::UnitUpgradeData> = [](auto& table, auto& rank) {
    table.JsonOnly("exp", rank.ExpRequired);
    table.JsonOnly("upgradeCost", rank.upgradeCost);
    table.JsonOnly("upgradeTime", rank.upgradeTime);
    table.JsonOnly("upgpc", rank.UpgradePreconditions);
    table.JsonOnly("stats", rank.stats);
    table.JsonOnly("skills", rank.skills);
};

// No row for stats or skills stands here, because those belong to the rank layout above.
template <>
inline constexpr auto Layout<EVCommon::UnitPrototype> = [](auto& table, auto& unit) {
    table.JsonOnly("icon", unit.icon);
    table.JsonOnly("name", unit.name);
    table.JsonOnly("desc", unit.desc);
    table.JsonOnly("size", unit.size);
    table.JsonOnly("type", unit.type);
    table.JsonOnly("preferredRow", unit.preferredRow);
    table.JsonOnly("isBlocking", unit.isBlocking);
    table.JsonOnly("isNeutral", unit.IsNeutral);
    table.JsonOnly("isHero", unit.IsHero);
    table.JsonOnly("expPerDeath", unit.ExpPerDeath);
    table.JsonOnly("healCost", unit.healCost);
    table.JsonOnly("healTime", unit.healTime);
    table.JsonOnly("buildCost", unit.buildCost);
    table.JsonOnly("buildTime", unit.buildTime);
    table.JsonOnly("precon", unit.BuildPreconditions);
    table.JsonOnly("upgrades", unit.Upgrades);
    table.JsonOnly("conseq", unit.DeathConsequences);
};

} // namespace protocol

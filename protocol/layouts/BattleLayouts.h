/*
 * Describes battle snapshots and player commands as rows that any table can visit. A Field row
 * joins a key, a JSON name and a member, so one layout serves several tables. Snapshots nest from
 * the battle through its grids to units, effects and skills, while commands stand side by side and
 * are tied together by the union at the end.
 */
#pragma once

#include "protocol/layouts/LandLayouts.h"
#include "rules/battle/Commands.h"
#include "rules/battle/Snapshots.h"

namespace protocol {

// WriteEnum uses the enum's number as the index, so the names must follow the numeric order
// without gaps.
template <>
inline constexpr auto EnumNames<EVCommon::GridSide> = std::array{"Player", "Enemy"};

template <>
inline constexpr auto EnumNames<EVCommon::BattleState> = std::array{"Unknown", "Preparing", "InProgress", "Ended"};

// Number 7 reads "Mark". A value beyond the last name would be written as a number.
template <>
inline constexpr auto EnumNames<EVCommon::EffectType> =
    std::array{"None",           "Bleed",       "Stun", "Penetration",  "Capture",
               "Disorientation", "Suppression", "Mark", "CallOfHunger", "Reinforcement"};

template <>
inline constexpr auto Layout<EVCommon::UnitEffectSnapshot> = [](auto& table, auto& effect) {
    // A row at its default is left out of the JSON, so a missing "v" stands for a zero value.
    table.Field(0, "t", effect.Type);
    table.Field(1, "v", effect.Value);
    table.Field(2, "d", effect.Duration);
};

// With its one row at default, a skill in a list is written as an empty object.
template <>
inline constexpr auto Layout<EVCommon::UnitSkillSnapshot> =
    [](auto& table, auto& skill) { table.Field(0, "r", skill.ReadyAtTurn); };

// Live units in battle events are written through this layout too, so a change here also alters
// the events.
template <>
inline constexpr auto Layout<EVCommon::CombatUnitSnapshot> = [](auto& table, auto& unit) {
    table.Field(0, "id", unit.Id);
    table.Field(1, "type", unit.PrototypeName);
    table.Field(2, "p", unit.Position);
    table.Field(3, "r", unit.Rank);
    table.Field(4, "s", unit.Side);
    table.Field(5, "hp", unit.HP);
    table.Field(6, "ex", unit.Exp);
    table.Field(7, "d", unit.IsDead);
    table.Field(8, "is", unit.IsStatic);
    table.Field(9, "ef", unit.Effects);
    table.Field(10, "sk", unit.Skills);
};

template <>
inline constexpr auto Layout<EVCommon::CombatAreaSnapshot> = [](auto& table, auto& grid) {
    table.Field(0, "u", grid.Units);
    table.Field(1, "w", grid.CurrentWave);
};

template <>
inline constexpr auto Layout<EVCommon::CombatStateSnapshot> = [](auto& table, auto& battle) {
    // Short names are unique only within a record: "p" and "s" are progress and seed here, but
    // position and side in a unit.
    table.Field(0, "trn", battle.TurnID);
    table.Field(1, "p", battle.Progress);
    table.Field(2, "s", battle.Seed);
    table.Field(3, "eg", battle.EnemyGrid);
    table.Field(4, "pg", battle.PlayerGrid);
    table.Field(5, "l", battle.SideLost);
    table.Field(6, "t", battle.PrototypeName);
    table.Field(7, "st", battle.State);
};

// There is no stored member, so ZeroTestTable finds any SkipCommand to be zero.
template <>
inline constexpr auto Layout<EVCommon::SkipCommand> =
    [](auto& table, auto& command) { table.Derived("type", [&] { return command.Type; }); };

template <>
inline constexpr auto Layout<EVCommon::StartBattleCommand::CreateUnitIntention> = [](auto& table, auto& unit) {
    table.Field(0, "unitId", unit.UnitId);
    table.Field(1, "prototypeName", unit.PrototypeName);
    table.Field(2, "position", unit.Position);
    table.Field(3, "side", unit.Side);
    table.Field(4, "rank", unit.Rank);
};

template <>
inline constexpr auto Layout<EVCommon::StartBattleCommand> = [](auto& table, auto& command) {
    // Computed from the command and without a key, which is why the Field rows still start at 0.
    table.Derived("type", [&] { return command.Type; });
    table.Field(0, "u", command.Units);
};

template <>
inline constexpr auto Layout<EVCommon::UseSkillCommand> = [](auto& table, auto& command) {
    table.Derived("type", [&] { return command.Type; });
    table.Field(0, "sourceSide", command.SourceSide);
    table.Field(1, "sourcePosition", command.SourcePosition);
    table.Field(2, "unitId", command.UnitId);
    table.Field(3, "targetSide", command.TargetSide);
    table.Field(4, "targetPosition", command.TargetPosition);
    table.Field(5, "skillId", command.SkillId);
};

template <>
inline constexpr auto Layout<EVCommon::SurrenderCommand> = [](auto& table, auto& command) {
    table.Derived("type", [&] { return command.Type; });
    table.Field(0, "side", command.Side);
};

// The same rows fit because the lambda only needs Type and Side. A row added to the surrender
// layout appears here as well.
template <>
inline constexpr auto Layout<EVCommon::SuicideCommand> = Layout<EVCommon::SurrenderCommand>;

// Ties a number to each concrete command. The numbers must stay distinct, and a new command needs
// a case of its own.
template <>
struct UnionLayout<EVCommon::AbstractCommand> {
    static constexpr std::string_view Name = "EVCommon.Battle.Command.AbstractCommand";

    // Visits all cases and never stops early, so the visitor has to test which one applies.
    static void ForEachCase(auto visit) {
        visit(Case<0, EVCommon::SkipCommand>{});
        visit(Case<1, EVCommon::StartBattleCommand>{});
        visit(Case<2, EVCommon::UseSkillCommand>{});
        visit(Case<3, EVCommon::SurrenderCommand>{});
        visit(Case<4, EVCommon::SuicideCommand>{});
    }
};

} // namespace protocol

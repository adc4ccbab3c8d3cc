/*
 * Describes battle events and what they carry. Each event layout starts from EventLayout, directly
 * or through another event's layout, and adds its own rows to the same object. Units in an event
 * are turned into snapshots first, so they look the same as in a saved battle state.
 */
#pragma once

#include "protocol/layouts/BattleLayouts.h"
#include "rules/battle/BattleEvents.h"

// Battle events never travel and are never read back: they are only written, as JSON.
namespace protocol {

// Uses full names, whereas UnitEffectSnapshot shortens the same three to "t", "v" and "d".
template <>
inline constexpr auto Layout<EVCommon::UnitEffect> = [](auto& table, auto& effect) {
    table.JsonOnly("type", effect.Type);
    table.JsonOnly("value", effect.Value);
    table.JsonOnly("duration", effect.Duration);
};

template <>
inline constexpr auto Layout<EVCommon::DamageInfo> = [](auto& table, auto& hit) {
    table.JsonOnly("gridSide", hit.GridSide);
    table.JsonOnly("position", hit.Position);
    table.JsonOnly("type", hit.Type);
    // A hit that does no damage has no "damage" row.
    table.JsonOnly("damage", hit.Damage);
    table.JsonOnly("isIgnoreArmor", hit.IsIgnoreArmor);
    table.JsonOnly("isFatal", hit.IsFatal);
    table.JsonOnly("affectedUnitId", hit.AffectedUnitId);
    table.JsonOnly("effects", hit.Effects);
};

// Rows at zero are left out, so a move on grid side 0, named "Player", shows no "side".
template <>
inline constexpr auto Layout<EVCommon::MoveBattleEvent::MoveInfo> = [](auto& table, auto& move) {
    table.JsonOnly("unitId", move.UnitId);
    table.JsonOnly("side", move.Side);
    table.JsonOnly("from", move.From);
    table.JsonOnly("to", move.To);
};

/// A live unit is written as its snapshot.
template <>
inline constexpr auto Layout<EVCommon::CombatUnit> = [](auto& table, auto& unit) {
    // The snapshot is a constant local. A table may read from it during the call, but must not
    // keep references to its members or try to fill them.
    const auto snapshot = unit.ToSnapshot();
    Layout<EVCommon::CombatUnitSnapshot>(table, snapshot);
};

// Rows common to all events. It works for any type with Type and Seed, so simple events use it
// directly as their layout and others call it first.
inline constexpr auto EventLayout = [](auto& table, auto& event) {
    table.Derived("type", [&] { return event.Type; });
    table.JsonOnly("seed", event.Seed);
};

// This event and the next three add nothing of their own; their type is what tells them apart.
template <>
inline constexpr auto Layout<EVCommon::InitBattleEvent> = EventLayout;

template <>
inline constexpr auto Layout<EVCommon::PreparingBattleEvent> = EventLayout;

template <>
inline constexpr auto Layout<EVCommon::BattleStartEvent> = EventLayout;

template <>
inline constexpr auto Layout<EVCommon::SkipBattleEvent> = EventLayout;

template <>
inline constexpr auto Layout<EVCommon::ChangeTurnBattleEvent> = [](auto& table, auto& event) {
    EventLayout(table, event);
    table.JsonOnly("side", event.Side);
};

// Surrendering needs the same rows as a change of turn, so a new row there shows up here too.
template <>
inline constexpr auto Layout<EVCommon::SurrenderBattleEvent> = Layout<EVCommon::ChangeTurnBattleEvent>;

template <>
inline constexpr auto Layout<EVCommon::MoveBattleEvent> = [](auto& table, auto& event) {
    EventLayout(table, event);
    table.JsonOnly("moveInfos", event.MoveInfos);
};

// Uses the JSON names of UseSkillCommand for the source, target and skill, and adds the seed and
// the hits that resulted.
template <>
inline constexpr auto Layout<EVCommon::DamageBattleEvent> = [](auto& table, auto& event) {
    EventLayout(table, event);
    table.JsonOnly("unitId", event.UnitId);
    table.JsonOnly("sourceSide", event.SourceSide);
    table.JsonOnly("sourcePosition", event.SourcePosition);
    table.JsonOnly("targetSide", event.TargetSide);
    table.JsonOnly("targetPosition", event.TargetPosition);
    table.JsonOnly("skillId", event.SkillId);
    table.JsonOnly("hits", event.Hits);
};

// Carries hits without a source or a skill, unlike the damage event.
template <>
inline constexpr auto Layout<EVCommon::EffectBattleEvent> = [](auto& table, auto& event) {
    EventLayout(table, event);
    table.JsonOnly("hits", event.Hits);
};

template <>
inline constexpr auto Layout<EVCommon::SpawnUnitsEvent> = [](auto& table, auto& event) {
    EventLayout(table, event);
    table.JsonOnly("side", event.Side);
    // A wave numbered 0 is left out, so the first wave may show only the total.
    table.JsonOnly("currentWave", event.CurrentWave);
    table.JsonOnly("totalWaveCount", event.TotalWaveCount);
    // Units held as CombatUnit pass through the snapshot above and get its short names.
    table.JsonOnly("units", event.Units);
};

} // namespace protocol

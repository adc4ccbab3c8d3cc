/*
 * Turns a battle event into one line of text: type, seed, then the members printed for that event,
 * with spaces between groups and commas inside them. The Text overloads print a single value,
 * Joined strings several together, and EventText picks the members by visiting the event.
 * Recordings are compared with these lines, so a change of format breaks the match.
 */
#include "tests/recorded/EventText.h"

#include "rules/base/Overloaded.h"
#include "rules/battle/BattleEvents.h"

namespace recordings {

using namespace EVCommon;

namespace {

// The cast lets enums and booleans through as numbers.
std::string Text(auto number) {
    return std::to_string(static_cast<int>(number));
}

std::string Text(Vector2i cell) {
    return Text(cell.x) + ',' + Text(cell.y);
}

template <class T>
std::string Text(Optional<T> value) {
    return value ? Text(*value) : "-";
}

std::string Joined(char separator, auto first, auto... others) {
    // Starts with a space and puts the separator between values: Joined(',', 1, 2, 3) gives "
    // 1,2,3".
    return ((' ' + Text(first)) + ... + (separator + Text(others)));
}

std::string Hits(const std::vector<DamageInfo>& hits) {
    std::string text;
    for (const DamageInfo& hit : hits) {
        text += Joined(',', hit.GridSide, hit.Position, hit.Type, hit.Damage, hit.IsFatal, hit.AffectedUnitId,
                       hit.Effects.size());
    }
    return text;
}

} // namespace

std::string EventText(const AbstractBattleEvent& event) {
    std::string text = std::string(event.Type()) + ' ' + Text(event.Seed());
    const Overloaded appendMembers{
        [&](const ChangeTurnBattleEvent& turn) { text += ' ' + Text(turn.Side); },
        [&](const SurrenderBattleEvent& surrender) { text += ' ' + Text(surrender.Side); },
        [&](const EffectBattleEvent& effect) { text += Hits(effect.Hits); },
        [&](const SpawnUnitsEvent& spawn) {
            text += Joined(' ', spawn.Side, spawn.CurrentWave, spawn.TotalWaveCount);
            for (const auto& unit : spawn.Units) text += ' ' + Text(unit->Id);
        },
        [&](const MoveBattleEvent& moves) {
            for (const auto& move : moves.MoveInfos) text += Joined(',', move.UnitId, move.Side, move.From, move.To);
        },
        [&](const DamageBattleEvent& use) {
            text += Joined(' ', use.UnitId, use.SourceSide, use.SourcePosition, use.TargetSide, use.TargetPosition,
                           use.SkillId);
            text += Hits(use.Hits);
        },
        [](const auto&) {},
    };
    // The generic lambda loses to an exact match, so an event without a lambda of its own ends
    // after its seed.
    std::visit(appendMembers, event);
    return text;
}

} // namespace recordings

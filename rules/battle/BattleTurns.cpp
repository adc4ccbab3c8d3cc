/*
 * Moves a battle from one turn to the next and decides when a side is beaten. NextTurn counts the
 * turn id up first, because CurrentActiveSide derives the side to move from it, then ticks the
 * effects, closes up that side's grid and looks for a loser. Damage, moves and surrender go out
 * through Raise, each event with the seed as it stood when the event was built; effect durations
 * and the wave number are changed in place.
 */
#include "rules/battle/BattleStateTracker.h"

// The tracker's turn change and the outcome of a battle.
namespace EVCommon {

GridSide BattleStateTracker::CurrentActiveSide() const {
    const bool isPlayerFirstTurn = _encounter && _encounter->isPlayerTurn;
    // The parity of the turn id picks the side: if the player begins, turns 1, 3 and 5 are the
    // player's, otherwise turns 2, 4 and 6.
    return _turnId % 2 == static_cast<int>(isPlayerFirstTurn) ? GridSide::Player : GridSide::Enemy;
}

/// Runs whatever the state, as on the server: after a surrender it may well raise a second one.
void BattleStateTracker::NextTurn() {
    _turnId = WrapAdd(_turnId, 1);
    TickEffects();
    CollapseFirstRow((*this)[CurrentActiveSide()]);
    if (const auto beaten = BeatenSide()) Defeat(*beaten);

    if (_state == BattleState::InProgress) Raise(ChangeTurnBattleEvent{_random.Seed(), CurrentActiveSide()});
}

void BattleStateTracker::TickEffects() {
    EffectBattleEvent event{.Seed = _random.Seed()};
    for (const CombatArea* grid : GetCombatAreas()) {
        for (const auto& unit : grid->Units()) {
            // Removal comes before the countdown, so a bleed of duration 2 hits at two turn
            // changes, reaching 0 at the second, and is gone at the third.
            std::erase_if(unit->Effects, [](const UnitEffect& effect) { return effect.Duration <= 0; });

            for (UnitEffect& effect : unit->Effects) {
                --effect.Duration;
                if (unit->IsDead) continue;
                if (auto hit = _combatRules.CalculateEffectDamage(*unit, effect)) event.Hits.push_back(std::move(*hit));
            }
        }
    }
    if (!event.Hits.empty()) Raise(std::move(event));
}

void BattleStateTracker::CollapseFirstRow(const CombatArea& grid) {
    // An empty grid passes CanCollapseFirstRow too, and would raise a move without units.
    if (grid.Units().empty() || !grid.CanCollapseFirstRow()) return;

    MoveBattleEvent event{.Seed = _random.Seed()};
    for (const auto& unit : grid.Units()) {
        event.MoveInfos.push_back({unit->Id, grid.Side(), unit->Position(), unit->Position() + Vector2i::down});
    }
    Raise(std::move(event));
}

Optional<GridSide> BattleStateTracker::BeatenSide() const {
    // The enemy is checked first, so if both sides have lost their last fighters, the player wins.
    for (const GridSide side : {GridSide::Enemy, GridSide::Player}) {
        const auto consequences = (*this)[side].CheckConsequences();
        if (consequences == UnitPrototype::Consequences::Lose) return side;
        if (consequences == UnitPrototype::Consequences::Win) return Opposite(side);
    }
    return {};
}

/// A beaten enemy sends its next wave, if it has one.
void BattleStateTracker::Defeat(GridSide side) {
    // Waves count from 0: of three, waves 0 and 1 have a successor, while at wave 2 the test 3 < 3
    // fails and the defeat is final.
    if (side == GridSide::Enemy && WrapAdd(_enemyGrid.CurrentWave(), 1) < TotalWaveCount(side)) {
        _enemyGrid.NextWave();
        return Spawn(side, EnemyWaves().at(_enemyGrid.CurrentWave()));
    }

    KillAllUnits(side);
    Raise(SurrenderBattleEvent{_random.Seed(), side});
}

/// Spares neutral units and those whose death would win the battle.
void BattleStateTracker::KillAllUnits(GridSide side) {
    EffectBattleEvent event{.Seed = _random.Seed()};
    for (const auto& unit : (*this)[side].Units()) {
        const UnitPrototype& prototype = *unit->Prototype;
        if (unit->IsDead || prototype.IsNeutral || prototype.DeathConsequences == UnitPrototype::Consequences::Win)
            continue;

        event.Hits.push_back({.GridSide = unit->Side,
                              .Position = unit->Position(),
                              .Damage = unit->HP,
                              .IsIgnoreArmor = true,
                              .IsFatal = true,
                              .AffectedUnitId = unit->Id});
    }
    Raise(std::move(event));
}

OrderedMap<std::string, UnitConfigDelta> BattleStateTracker::GetBattleResult(GridSide side) const {
    const bool isVictory = IsVictory(side);

    OrderedMap<std::string, UnitConfigDelta> result;
    for (const auto& unit : (*this)[side].Units()) {
        if (unit->IsStatic || (!unit->IsDead && !isVictory)) continue;

        // Units of one prototype share an entry: after a victory, a dead one with 10 experience
        // and a living one with 15 give DeadCount 1 and Exp 25. After a defeat only the dead are
        // counted.
        UnitConfigDelta& delta = result[unit->PrototypeName];
        if (unit->IsDead) ++delta.DeadCount;
        if (isVictory) delta.Exp = WrapAdd(delta.Exp, unit->Exp);
    }
    return result;
}

} // namespace EVCommon

#pragma once

#include "rules/base/Signal.h"
#include "rules/battle/BattleEvents.h"
#include "rules/battle/BattleTrackerException.h"
#include "rules/battle/CombatRules.h"
#include "rules/player/UnitConfig.h"

#include <array>

namespace EVCommon {

class IConfigProvider;
class IPlayerProvider;

/// The battle simulation. The same configuration, start and commands give the same events on every machine.
class BattleStateTracker {
public:
    /// All three must outlive the tracker.
    BattleStateTracker(const IConfigProvider& configProvider, const ICombatRules& combatRules,
                       const IPlayerProvider& playerProvider);

    /// Raised after each event has been applied, in the middle of the operation that caused it.
    Signal<AbstractBattleEvent> NewBattleEvent;
    /// Raised after each accepted command has run its course.
    Signal<AbstractCommand> NewBattleCommand;

    BattleState State() const { return _state; }
    /// Counts the turns of both sides; 0 before the first.
    int TurnID() const { return _turnId; }
    /// The number of accepted commands.
    int Progress() const { return _progress; }
    const PseudoRandom& Random() const { return _random; }
    GridSide CurrentActiveSide() const;

    CombatArea& PlayerGrid() { return _playerGrid; }
    CombatArea& EnemyGrid() { return _enemyGrid; }
    const CombatArea& PlayerGrid() const { return _playerGrid; }
    const CombatArea& EnemyGrid() const { return _enemyGrid; }
    CombatArea& operator[](GridSide side) { return side == GridSide::Player ? _playerGrid : _enemyGrid; }
    const CombatArea& operator[](GridSide side) const { return side == GridSide::Player ? _playerGrid : _enemyGrid; }
    CombatArea& GetOppositeSide(GridSide side) { return (*this)[Opposite(side)]; }
    const CombatArea& GetOppositeSide(GridSide side) const { return (*this)[Opposite(side)]; }
    std::array<const CombatArea*, 2> GetCombatAreas() const { return {&_playerGrid, &_enemyGrid}; }

    void Reset();

    /// The overrides stand in for the encounter's own lists. Overridden waves are not saved in a snapshot.
    /// An unknown encounter throws `std::out_of_range`; unknown units are left out.
    void InitializeNewBattle(const std::string& prototypeName, int seed, EncounterWaves overridenEnemyWaves = {},
                             const List<EncounterUnitConfig>& overridenPlayerUnits = {});
    /// Resumes a battle and raises the events that show it.
    void FromSnapshot(const CombatStateSnapshot& snapshot);
    CombatStateSnapshot ToSnapshot() const;

    /// Throws `OutOfOrderException` for a command that the state does not allow or that names no unit or skill.
    /// Whose turn it is, cooldowns and reach are for the caller to mind.
    void DispatchCommand(const Optional<AbstractCommand>& command);

    /// Absent when the unit is unknown or not in the player's army. Uses up an id, but adds the unit to no grid.
    Ref<CombatUnit> CreateUnitFromIntention(const StartBattleCommand::CreateUnitIntention& intention);
    bool RemoveUnit(const CombatUnit& unit) { return (*this)[unit.Side].RemoveUnit(unit); }

    bool IsBattleEnded() const { return _state == BattleState::Ended; }
    bool IsVictory(GridSide side) const { return IsBattleEnded() && _sideLost && *_sideLost != side; }
    /// Per type of the units that the side placed: the dead, and after a victory the experience.
    OrderedMap<std::string, UnitConfigDelta> GetBattleResult(GridSide side) const;

private:
    void LoadEncounter(int playerWave, int enemyWave);
    const std::vector<List<EncounterUnitConfig>>& EnemyWaves() const;
    int NextUnitId();
    void Spawn(GridSide side, const List<EncounterUnitConfig>& configs);
    void Spawn(GridSide side, const CombatAreaSnapshot& grid);
    void RaiseSpawn(GridSide side, std::vector<Ref<CombatUnit>> units, int totalWaveCount = 1);
    int TotalWaveCount(GridSide side) const;

    bool Accepts(const AbstractCommand& command) const;
    void Handle(const SkipCommand& command);
    void Handle(const StartBattleCommand& command);
    void Handle(const UseSkillCommand& command);
    void Handle(const SurrenderCommand& command);
    void Handle(const SuicideCommand& command);

    void Raise(const AbstractBattleEvent& event);
    void StartCooldown(const DamageBattleEvent& event);
    void ApplyHits(const std::vector<DamageInfo>& hits);
    void ApplyMoves(const MoveBattleEvent& event);

    void NextTurn();
    void TickEffects();
    void CollapseFirstRow(const CombatArea& grid);
    Optional<GridSide> BeatenSide() const;
    void Defeat(GridSide side);
    void KillAllUnits(GridSide side);

    const IConfigProvider& _configProvider;
    const ICombatRules& _combatRules;
    const IPlayerProvider& _playerProvider;

    BattleState _state = BattleState::Unknown;
    int _turnId = 0;
    int _progress = 0;
    PseudoRandom _random;
    CombatArea _playerGrid;
    CombatArea _enemyGrid;
    Optional<GridSide> _sideLost;
    int _autoincrementId = 0;
    String _prototypeName;
    Ref<const EncounterPrototype> _encounter;
    EncounterWaves _overridenEnemyWaves;
};

} // namespace EVCommon

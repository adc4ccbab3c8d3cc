/*
 * Runs a battle as a stream of events. A battle begins from an encounter or a snapshot; after that
 * each command is checked by Accepts, passed to a Handle overload and followed by NextTurn. Raise
 * applies an event to the state and grids first and tells the subscribers second, so they see the
 * result. Random rolls come from one generator whose state is saved in snapshots, which lets a
 * resumed battle continue the same sequence.
 */
#include "rules/battle/BattleStateTracker.h"

#include "rules/base/Overloaded.h"
#include "rules/config/IConfigProvider.h"
#include "rules/player/IPlayerContext.h"
#include "rules/player/Player.h"

#include <algorithm>

// Setting a battle up, taking commands and applying events. The turn change is in BattleTurns.cpp.
namespace EVCommon {

BattleStateTracker::BattleStateTracker(const IConfigProvider& configProvider, const ICombatRules& combatRules,
                                       const IPlayerProvider& playerProvider)
    : _configProvider(configProvider), _combatRules(combatRules), _playerProvider(playerProvider) {}

// Leaves the generator and the loaded encounter alone; both ways of starting a battle set them
// afterwards.
void BattleStateTracker::Reset() {
    _state = BattleState::Unknown;
    _turnId = 0;
    _progress = 0;
    _playerGrid.Reset();
    _enemyGrid.Reset();
    _sideLost.reset();
    _autoincrementId = 0;
    _prototypeName.reset();
    _overridenEnemyWaves.reset();
}

void BattleStateTracker::InitializeNewBattle(const std::string& prototypeName, int seed,
                                             EncounterWaves overridenEnemyWaves,
                                             const List<EncounterUnitConfig>& overridenPlayerUnits) {
    Reset();
    _state = BattleState::Preparing;
    _random.Reset(seed);
    _prototypeName = prototypeName;
    _overridenEnemyWaves = std::move(overridenEnemyWaves);
    // Has to come after the name is set and before any spawn, because EnemyWaves reads the loaded
    // encounter and the spawn events read the wave number from the grids.
    LoadEncounter(0, 0);
    Raise(InitBattleEvent{});

    const auto& playerUnits = overridenPlayerUnits ? overridenPlayerUnits : _encounter->PlayerUnits;
    if (!playerUnits.OrEmpty().empty()) Spawn(GridSide::Player, playerUnits);
    // Only the first wave enters here.
    if (!EnemyWaves().empty()) Spawn(GridSide::Enemy, EnemyWaves().front());

    // With player slots the battle waits in Preparing for a StartBattleCommand. Without them it
    // starts at once and goes straight to its first turn.
    if (_encounter->playerSlots != 0) return Raise(PreparingBattleEvent{seed});
    Raise(BattleStartEvent{seed});
    NextTurn();
}

void BattleStateTracker::FromSnapshot(const CombatStateSnapshot& snapshot) {
    Reset();
    _state = snapshot.State;
    _turnId = snapshot.TurnID;
    _progress = snapshot.Progress;
    _sideLost = snapshot.SideLost;
    _prototypeName = snapshot.PrototypeName;
    _random.Reset(snapshot.Seed);

    // A grid that is absent from the snapshot counts as being at wave 0.
    const auto waveOf = [](const Ref<CombatAreaSnapshot>& grid) { return grid ? grid->CurrentWave : 0; };
    LoadEncounter(waveOf(snapshot.PlayerGrid), waveOf(snapshot.EnemyGrid));
    Raise(InitBattleEvent{snapshot.Seed});
    if (snapshot.EnemyGrid) Spawn(GridSide::Enemy, *snapshot.EnemyGrid);
    if (snapshot.PlayerGrid) Spawn(GridSide::Player, *snapshot.PlayerGrid);

    // The events repeat the restored state for the subscribers. For a battle in progress the turn
    // event is raised directly instead of through NextTurn, so resuming does not advance the turn.
    switch (snapshot.State) {
    case BattleState::Unknown: break;
    case BattleState::Preparing: Raise(PreparingBattleEvent{snapshot.Seed}); break;
    case BattleState::InProgress:
        Raise(BattleStartEvent{snapshot.Seed});
        Raise(ChangeTurnBattleEvent{snapshot.Seed, CurrentActiveSide()});
        break;
    case BattleState::Ended: Raise(SurrenderBattleEvent{snapshot.Seed, *snapshot.SideLost}); break;
    }
}

// The seed saved is the generator's present state, not the one the battle began with, so rolls
// after a resume carry on from here.
CombatStateSnapshot BattleStateTracker::ToSnapshot() const {
    return {
        .TurnID = _turnId,
        .Progress = _progress,
        .Seed = _random.Seed(),
        .EnemyGrid = MakeRef<CombatAreaSnapshot>(_enemyGrid.ToSnapshot()),
        .PlayerGrid = MakeRef<CombatAreaSnapshot>(_playerGrid.ToSnapshot()),
        .SideLost = _sideLost,
        .PrototypeName = _prototypeName,
        .State = _state,
    };
}

void BattleStateTracker::LoadEncounter(int playerWave, int enemyWave) {
    _encounter = _configProvider.EncounterPrototypes().at(_prototypeName);

    const BattleGridLayoutProvider& layouts = _configProvider.BattleGridLayouts();
    _playerGrid.Load(layouts.Get(_encounter->playerLayout), GridSide::Player, playerWave);
    _enemyGrid.Load(layouts.Get(_encounter->enemyLayout), GridSide::Enemy, enemyWave);
}

// Overridden waves replace the encounter's list as a whole; the two are never merged.
const std::vector<List<EncounterUnitConfig>>& BattleStateTracker::EnemyWaves() const {
    return _overridenEnemyWaves ? *_overridenEnemyWaves : _encounter->EnemyWaves.OrEmpty();
}

// The player's side always counts as a single wave.
int BattleStateTracker::TotalWaveCount(GridSide side) const {
    return side == GridSide::Player ? 1 : static_cast<int>(EnemyWaves().size());
}

// Raises the counter before handing it out, so the first id after a Reset is 1 and 0 stays free to
// mean "no id given" in a unit intention.
int BattleStateTracker::NextUnitId() {
    return _autoincrementId = WrapAdd(_autoincrementId, 1);
}

void BattleStateTracker::Spawn(GridSide side, const List<EncounterUnitConfig>& configs) {
    std::vector<Ref<CombatUnit>> units;
    for (const EncounterUnitConfig& config : configs) {
        const auto prototype = _configProvider.UnitPrototypes().Get(config.PrototypeName);
        // An unknown unit is skipped before NextUnitId is called, so it uses up no id.
        if (prototype) units.push_back(MakeRef<CombatUnit>(prototype, NextUnitId(), config, side, true));
    }
    RaiseSpawn(side, std::move(units), TotalWaveCount(side));
}

void BattleStateTracker::Spawn(GridSide side, const CombatAreaSnapshot& grid) {
    std::vector<Ref<CombatUnit>> units;
    // A grid sent without its unit list, or with a nil in it, holds what it has.
    for (const auto& snapshot : grid.Units.OrEmpty()) {
        if (!snapshot) continue;
        const auto prototype = _configProvider.UnitPrototypes().Get(snapshot->PrototypeName);
        if (!prototype) continue;

        // Restored units keep their ids, and the counter follows the highest: after units 3 and 7
        // the next new unit gets 8.
        _autoincrementId = std::max(_autoincrementId, snapshot->Id);
        units.push_back(MakeRef<CombatUnit>(prototype, *snapshot));
    }
    RaiseSpawn(side, std::move(units), TotalWaveCount(side));
}

// The units join their grid only when Raise applies this event, so creating them is not enough.
void BattleStateTracker::RaiseSpawn(GridSide side, std::vector<Ref<CombatUnit>> units, int totalWaveCount) {
    Raise(SpawnUnitsEvent{_random.Seed(), side, (*this)[side].CurrentWave(), totalWaveCount, std::move(units)});
}

Ref<CombatUnit> BattleStateTracker::CreateUnitFromIntention(const StartBattleCommand::CreateUnitIntention& intention) {
    const auto prototype = _configProvider.UnitPrototypes().Get(intention.PrototypeName);
    // Refused before an id is taken, so a rejected intention leaves the counter as it was.
    if (!prototype || !_playerProvider.Player()->army.contains(intention.PrototypeName)) return nullptr;

    // An id of 0 asks for the next free one; any other is kept and the counter moves up to it.
    // With the counter at 4, 0 gives 5, while 9 gives 9 and makes the next one 10.
    const int id = intention.UnitId != 0 ? intention.UnitId : NextUnitId();
    _autoincrementId = std::max(_autoincrementId, id);

    const EncounterUnitConfig config{intention.PrototypeName, intention.Rank, intention.Position};
    return MakeRef<CombatUnit>(prototype, id, config, intention.Side, false);
}

void BattleStateTracker::DispatchCommand(const Optional<AbstractCommand>& command) {
    // Throws before anything is changed, so a refused command raises no event and is not counted.
    if (!command || !Accepts(*command)) throw OutOfOrderException(command);

    std::visit([this](const auto& accepted) { Handle(accepted); }, *command);
    // Follows every accepted command, a start or a surrender included. The count and the signal
    // come last, so a NewBattleCommand handler sees the turn change done and its own command
    // counted in Progress.
    NextTurn();
    _progress = WrapAdd(_progress, 1);
    NewBattleCommand.Raise(*command);
}

bool BattleStateTracker::Accepts(const AbstractCommand& command) const {
    const bool isPreparing = _state == BattleState::Preparing;
    const bool isInProgress = _state == BattleState::InProgress;
    const Overloaded gate{
        [&](const StartBattleCommand&) { return isPreparing; },
        [&](const SurrenderCommand&) { return isPreparing || isInProgress; },
        [&](const UseSkillCommand& use) {
            const auto attacker = (*this)[use.SourceSide].GetUnitById(use.UnitId);
            // Handle dereferences both the unit and the skill without a check, and relies on this
            // test for it.
            return isInProgress && attacker && attacker->GetSkill(use.SkillId);
        },
        [&](const auto&) { return isInProgress; },
    };
    return std::visit(gate, command);
}

void BattleStateTracker::Handle(const SkipCommand&) {
    Raise(SkipBattleEvent{_random.Seed()});
}

void BattleStateTracker::Handle(const StartBattleCommand& command) {
    // Raised ahead of the spawns, so the battle is already InProgress when subscribers hear of the
    // placed units.
    Raise(BattleStartEvent{_random.Seed()});

    OrderedMap<GridSide, std::vector<Ref<CombatUnit>>> unitsBySide;
    for (const auto& intention : command.Units) {
        if (auto unit = CreateUnitFromIntention(intention)) unitsBySide[intention.Side].push_back(std::move(unit));
    }
    // Gives one spawn event for each side with at least one accepted unit, however its intentions
    // were mixed in the command.
    for (auto& [side, units] : unitsBySide) RaiseSpawn(side, std::move(units));
}

void BattleStateTracker::Handle(const UseSkillCommand& command) {
    const auto attacker = (*this)[command.SourceSide].GetUnitById(command.UnitId);

    // Rolled on a copy, so that a skill which fails halfway leaves the battle as it was.
    PseudoRandom random = _random;
    DamageBattleEvent event{
        .Seed = _random.Seed(),
        .UnitId = attacker->Id,
        .SourceSide = command.SourceSide,
        .SourcePosition = command.SourcePosition,
        .TargetSide = command.TargetSide,
        .TargetPosition = command.TargetPosition,
        .SkillId = command.SkillId,
        .Hits = _combatRules.CalculateSkillDamage(*attacker, *attacker->GetSkill(command.SkillId),
                                                  command.TargetPosition, (*this)[command.TargetSide], random),
    };
    // Stored before the event is raised, so a subscriber already finds the generator past the
    // rolls, while the event's Seed still holds the state before them.
    _random = random;
    Raise(std::move(event));
}

void BattleStateTracker::Handle(const SurrenderCommand& command) {
    // The side named in the command is the one recorded as the loser.
    Raise(SurrenderBattleEvent{_random.Seed(), command.Side});
}

void BattleStateTracker::Handle(const SuicideCommand& command) {
    KillAllUnits(command.Side);
}

// Changes the state through the matching handler, then notifies. The init, turn and skip events
// fall to the empty handler: they inform subscribers and alter nothing here.
void BattleStateTracker::Raise(const AbstractBattleEvent& event) {
    const Overloaded apply{
        [this](const PreparingBattleEvent&) { _state = BattleState::Preparing; },
        [this](const BattleStartEvent&) { _state = BattleState::InProgress; },
        [this](const MoveBattleEvent& move) { ApplyMoves(move); },
        [this](const EffectBattleEvent& effect) { ApplyHits(effect.Hits); },
        [this](const DamageBattleEvent& damage) {
            // Does not depend on the hits, so a skill that misses or strikes nobody still goes on
            // cooldown.
            StartCooldown(damage);
            ApplyHits(damage.Hits);
        },
        [this](const SpawnUnitsEvent& spawn) {
            for (const auto& unit : spawn.Units) (*this)[spawn.Side].AddUnit(unit);
        },
        [this](const SurrenderBattleEvent& surrender) {
            _state = BattleState::Ended;
            _sideLost = surrender.Side;
        },
        [](const auto&) {},
    };
    std::visit(apply, event);
    NewBattleEvent.Raise(event);
}

void BattleStateTracker::StartCooldown(const DamageBattleEvent& event) {
    const auto skill = (*this)[event.SourceSide].GetUnitById(*event.UnitId)->GetSkill(event.SkillId);
    // Stores the turn at which the skill is ready again, worked out from the current turn, rather
    // than a number of turns left.
    skill->ReadyAtTurn = skill->Prototype->GetTurnIdAfterSkillCooldown(_turnId);
}

void BattleStateTracker::ApplyHits(const std::vector<DamageInfo>& hits) {
    for (const DamageInfo& hit : hits) {
        // A hit may name no unit, or one that its grid does not find; such a hit is passed over.
        const auto unit = hit.AffectedUnitId ? (*this)[hit.GridSide].GetUnitById(*hit.AffectedUnitId) : nullptr;
        if (!unit) continue;

        const bool wasAlive = !unit->IsDead;
        _combatRules.ApplyUnitDamage(*unit, hit);
        // Rewards the opposing side only on the change from alive to dead. If two hits in one list
        // strike a unit and the first kills it, the second finds it dead already and adds no
        // second reward.
        if (wasAlive && unit->IsDead) _combatRules.AddRewardForUnitDeath(*unit, GetOppositeSide(unit->Side));
    }
}

void BattleStateTracker::ApplyMoves(const MoveBattleEvent& event) {
    for (const auto& move : event.MoveInfos) {
        // Moves are applied in list order, and one whose unit is not found is skipped without
        // stopping the rest.
        if (const auto unit = (*this)[move.Side].GetUnitById(move.UnitId)) unit->MoveTo(move.To);
    }
}

} // namespace EVCommon

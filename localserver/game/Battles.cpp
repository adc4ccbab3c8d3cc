#include "localserver/game/Handlers.h"
#include "localserver/game/Land.h"
#include "localserver/game/Quests.h"
#include "localserver/game/RandomEncounters.h"
#include "rules/battle/BattleStateTracker.h"
#include "rules/battle/CombatRules.h"

#include <fmt/core.h>

#include <algorithm>
#include <limits>

namespace localserver {
namespace {

constexpr const char* Arena = "arena";
constexpr const char* Defenders = "defenders";
constexpr const char* LandAttack = "land_attack";

/// The battle is kept only as the profile's snapshot, so it outlasts a dropped connection and a restart alike.
struct Simulation {
    CombatRules Rules;
    BattleStateTracker Tracker;

    // The analyzer does not see the tracker's constructor, which initialises every member, from this file.
    // NOLINTNEXTLINE(clang-analyzer-optin.cplusplus.UninitializedObject)
    explicit Simulation(Visit& visit) : Tracker(visit.Config, Rules, visit) {}

    Ref<CombatStateSnapshot> Snapshot() const { return MakeRef<CombatStateSnapshot>(Tracker.ToSnapshot()); }
};

struct Opponent {
    String Encounter;
    /// Absent for the encounter's own.
    EncounterWaves Waves = {};
};

std::vector<LandEncounterItem> EncountersInReach(const Visit& visit) {
    std::vector<LandEncounterItem> encounters = QuestEncounters(visit);
    const auto add = [&](const auto& more) { encounters.insert(encounters.end(), more.begin(), more.end()); };

    add(visit.Profile.Land->encounters.OrEmpty());
    if (const auto dungeon = FindDungeon(visit, visit.Profile.CurrentLandId)) add(dungeon->encounters.OrEmpty());
    for (const auto& random : visit.Profile.RandomEncounters) encounters.push_back(random.Encounter.Encounter);
    return encounters;
}

Opponent RequireOpponent(const Visit& visit, Guid id) {
    for (const LandEncounterItem& encounter : EncountersInReach(visit)) {
        if (encounter.id == id) return {encounter.type};
    }

    if (const auto producer = FindGlobalProducer(visit, id); producer && producer->IsDefenderAlive(visit)) {
        for (const auto& variant : producer->Defenders.Variants.OrEmpty()) {
            if (visit.Meets(variant->Preconditions)) return {variant->Type};
        }
    }

    const auto landOwner = id == visit.Profile.Id ? nullptr : visit.Shared.FindPlayer(id);
    Require(landOwner && !landOwner->Defenders.OrEmpty().empty(), "There is nobody to fight there");
    return {LandAttack, EncounterWaves{landOwner->Defenders}};
}

/// The units must be among the player's `available` ones, of a rank that they have, and within the grid and its slots.
void RequireFielded(const Visit& visit, const std::vector<EncounterUnitConfig>& units, const String& encounterId,
                    const std::function<int(const UnitConfig&)>& available) {
    const auto encounter = visit.Config.Encounters.at(encounterId);
    const auto grid = visit.Config.BattleGridLayouts().Get(encounter->playerLayout);
    Require(std::ssize(units) <= encounter->playerSlots, "There are too many units");

    for (const EncounterUnitConfig& unit : units) {
        const UnitConfig holding = visit.Profile.army.Get(unit.PrototypeName);
        const auto count = std::ranges::count(units, unit.PrototypeName, &EncounterUnitConfig::PrototypeName);
        Require(count <= available(holding) && unit.Rank >= 1 && unit.Rank <= holding.Level,
                "The army has no such unit");
        Require(grid->IsGridPointInMap(unit.Position), "A unit is off the grid");
    }
}

void RequireFielded(const Visit& visit, const StartBattleCommand& start, const String& encounterId) {
    // In the arena the player sets up both sides as they please, and nothing is at stake.
    if (encounterId == Arena) return;

    std::vector<EncounterUnitConfig> units;
    for (const auto& unit : start.Units.OrEmpty()) {
        Require(unit.Side == GridSide::Player, "A unit stands on the enemy's side");
        units.push_back({unit.PrototypeName, unit.Rank, unit.Position});
    }
    RequireFielded(visit, units, encounterId, &UnitConfig::AliveCount);
}

void OnVictory(Visit& visit, Guid encounterId) {
    RemoveRandomEncounter(visit, encounterId);
    if (FindGlobalProducer(visit, encounterId)) {
        visit.Profile.GlobalMapState->Producers[encounterId].SetKilledAt(visit.Now);
    }

    EncounterCompletedQuestTask deed;
    deed.EncounterItem.id = encounterId;
    CountTowardsQuests(visit, deed);
}

} // namespace

void Handle(Visit& visit, const EncounterEnterRequest& request) {
    // Whatever is asked for, a battle in progress has to be finished first.
    if (!visit.Profile.CurrentEncounter) {
        const Opponent opponent = RequireOpponent(visit, request.Id);
        const int seed = visit.Shared.Roll(1, std::numeric_limits<int>::max());

        Simulation battle(visit);
        battle.Tracker.InitializeNewBattle(opponent.Encounter, seed, opponent.Waves, {});
        visit.Profile.CurrentEncounter = MakeRef<EncounterState>({request.Id, battle.Snapshot()});
    }
    visit.Send(EncounterEnterResponse{.EncounterState = visit.Profile.CurrentEncounter});
}

void Handle(Visit& visit, const EncounterCommandRequest& request) {
    try {
        Require(visit.Profile.CurrentEncounter && request.Command, "No battle is in progress");
        auto& snapshot = visit.Profile.CurrentEncounter->CombatStateSnapshot;
        Require(request.StepId == snapshot->Progress, "The battle is at another step");
        if (const auto* start = std::get_if<StartBattleCommand>(&*request.Command)) {
            RequireFielded(visit, *start, snapshot->PrototypeName);
        }

        Simulation battle(visit);
        battle.Tracker.FromSnapshot(*snapshot);
        battle.Tracker.DispatchCommand(*request.Command);
        snapshot = battle.Snapshot();
        // A retreat is a defeat of the side that sounds it, even where the turn change after it finds the other side
        // beaten too, as an empty grid in the arena is.
        if (const auto* surrender = std::get_if<SurrenderCommand>(&*request.Command)) {
            snapshot->SideLost = surrender->Side;
        }
    } catch (const std::exception& error) {
        // The client has applied the command already, so from here on the two battles differ.
        visit.Shared.Report(fmt::format("Battle command {} is out of step: {}", request.StepId, error.what()));
        throw Refusal(error.what(), NetworkException::Unknown);
    }
    visit.Send(EncounterCommandResponse{request.StepId});
}

void Handle(Visit& visit, const EncounterLeaveRequest&) {
    const Ref<EncounterState> encounter = visit.Profile.CurrentEncounter;
    Require(encounter, "No battle is in progress");

    const String& type = encounter->CombatStateSnapshot->PrototypeName;
    Simulation battle(visit);
    battle.Tracker.FromSnapshot(*encounter->CombatStateSnapshot);
    visit.Profile.CurrentEncounter = nullptr;

    // Leaving a battle that has not ended is a defeat.
    EncounterLeaveResponse outcome{.IsVictory = battle.Tracker.IsVictory(GridSide::Player)};
    outcome.UnitChanges.OrCreate();
    if (type != Arena) outcome.UnitChanges = battle.Tracker.GetBattleResult(GridSide::Player);
    for (const auto& [unitId, change] : outcome.UnitChanges) visit.Profile.army[unitId].ApplyDelta(change);

    if (outcome.IsVictory) outcome.Reward = visit.Grant(visit.Config.Encounters.at(type)->reward);
    visit.Send(outcome);
    if (outcome.IsVictory) OnVictory(visit, encounter->Id);
}

void Handle(Visit& visit, const DefendersUpdateRequest& request) {
    // Defenders stay at their posts while their kind lies wounded, so here every unit that the player owns counts.
    const auto& defenders = request.Defenders.OrEmpty();
    RequireFielded(visit, defenders, Defenders, &UnitConfig::TotalCount);

    visit.Profile.Defenders = defenders;
    visit.Send(DefendersUpdateResponse{visit.Profile.Defenders});
}

} // namespace localserver

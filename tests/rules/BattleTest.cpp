/*
 * Sets up a small duel in code and drives the tracker into cases such as refused commands, damaged
 * snapshots and overflowing numbers. BattleTest holds the prototypes by shared reference, so a
 * test can change the skill or the rank after the battle has begun and still affect it. Plain
 * tests of the grid, the skills, the sort of damage areas and the random sequence follow.
 */
#include "rules/battle/BattleStateTracker.h"
#include "rules/battle/CombatLog.h"
#include "rules/battle/skills/DamageAreaBehaviours.h"
#include "tests/rules/RulesFixture.h"

#include <algorithm>
#include <climits>
#include <numeric>

// The recorded battles cover ordinary play; these cover what a recording cannot hold.
namespace EVCommon {
namespace {

using enum GridSide;
using Wave = List<EncounterUnitConfig>;

/// One scout (id 1) faces another (id 2), and the player moves first.
class BattleTest : public RulesFixture {
protected:
    BattleTest() {
        const auto oneCell = MakeRef<RelativeCellsDamageAreaBehaviour>();
        oneCell->DamageArea = {DamageArea{}};
        *skill = {.minDamage = 5, .maxDamage = 10, .criticalRate = 10, .accuracy = 80, .DamageAreaBehaviour = oneCell};
        *rank = {.stats = {.hp = 1000, .agility = 20}, .skills = {skill}};
        *encounter = {.isPlayerTurn = true, .PlayerUnits = {scout}, .EnemyWaves = {Wave{scout}}};

        // One rank is the whole upgrade list, so rank 1 exists and rank 2 is past its end.
        config.Units = {{"scout", MakeRef<UnitPrototype>({.size = Vector2i::one, .Upgrades = {rank}})}};
        config.Encounters = {{"duel", encounter}};
        tracker.InitializeNewBattle("duel", 0);
        // The subscription is already live when the constructor body runs, so the events of the
        // opening are dropped here.
        events.clear();
    }

    const EncounterUnitConfig scout{.PrototypeName = "scout"};
    const UseSkillCommand shot{.UnitId = 1, .TargetSide = Enemy, .TargetPosition = Vector2i::zero};
    const Ref<SkillPrototype> skill = MakeRef<SkillPrototype>();
    const Ref<UnitUpgradeData> rank = MakeRef<UnitUpgradeData>();
    const Ref<EncounterPrototype> encounter = MakeRef<EncounterPrototype>();

    CombatRules rules;
    BattleStateTracker tracker{config, rules, *this};
    std::vector<std::string_view> events;
    SignalToken subscription =
        tracker.NewBattleEvent.Subscribe([this](auto& event) { events.push_back(event.Type()); });
};

TEST_F(BattleTest, ARefusedCommandChangesNothing) {
    // In turn: no command, a start inside a running battle, a unit of the other side, and skill
    // indexes past the end and below zero.
    const std::vector<Optional<AbstractCommand>> refused{
        std::nullopt,
        StartBattleCommand{},
        UseSkillCommand{.UnitId = 2},
        UseSkillCommand{.UnitId = 1, .SkillId = 1},
        UseSkillCommand{.UnitId = 1, .SkillId = -1},
    };
    for (const auto& command : refused) EXPECT_THROW(tracker.DispatchCommand(command), OutOfOrderException);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(tracker.Progress(), 0);

    // Accepted although the player is to move. It ends the battle, after which even a skip is
    // refused.
    tracker.DispatchCommand(SurrenderCommand{Enemy});
    EXPECT_THROW(tracker.DispatchCommand(SkipCommand{}), OutOfOrderException);
}

TEST_F(BattleTest, AHitOnARankWithoutDataIsAnErrorThatCostsNoRoll) {
    const CombatStateSnapshot snapshot = tracker.ToSnapshot();
    // The snapshot is const, but its grid is held by reference, so the unit can still be edited.
    // Restoring accepts rank 7, and the error comes with the shot.
    snapshot.EnemyGrid->Units[0]->Rank = 7;
    tracker.FromSnapshot(snapshot);

    EXPECT_THROW(tracker.DispatchCommand(shot), AbsentError);
    EXPECT_EQ(tracker.Random().Seed(), snapshot.Seed);
}

TEST_F(BattleTest, ARestoredBattleShowsItselfAndGoesOnNumberingItsUnits) {
    tracker.FromSnapshot(tracker.ToSnapshot());
    EXPECT_THAT(events, ElementsAre("init", "spawn", "spawn", "start", "turn"));

    // The army has no scout yet, so nothing is created and no id is used up: the next unit gets 3,
    // following ids 1 and 2.
    EXPECT_FALSE(tracker.CreateUnitFromIntention({.PrototypeName = "scout", .Rank = 1}));
    player->army["scout"] = {};
    EXPECT_EQ(tracker.CreateUnitFromIntention({.PrototypeName = "scout", .Rank = 1})->Id, 3);
    EXPECT_THROW(tracker.CreateUnitFromIntention({.PrototypeName = "scout", .Rank = 2}), std::out_of_range);
}

TEST_F(BattleTest, ASnapshotThatMakesNoSenseIsAnError) {
    const std::vector<std::function<void(CombatStateSnapshot&)>> faults{
        [](auto& snapshot) { snapshot.PrototypeName = "unknown"; },
        [](auto& snapshot) { snapshot.State = BattleState::Ended; },
        [](auto& snapshot) { snapshot.EnemyGrid->Units[0]->Effects.reset(); },
        [](auto& snapshot) { snapshot.EnemyGrid->Units[0]->Skills.push_back(MakeRef<UnitSkillSnapshot>()); },
    };
    for (const auto& spoil : faults) {
        // Starts afresh for each fault, so that a restore that threw halfway cannot affect the
        // next case.
        tracker.InitializeNewBattle("duel", 0);
        CombatStateSnapshot snapshot = tracker.ToSnapshot();
        spoil(snapshot);
        EXPECT_THROW(tracker.FromSnapshot(snapshot), std::exception);
    }
}

TEST_F(BattleTest, AGridSentWithoutItsUnitListOrWithANilInItHoldsTheUnitsThatCame) {
    CombatStateSnapshot snapshot = tracker.ToSnapshot();
    snapshot.EnemyGrid->Units.push_back(nullptr);
    snapshot.PlayerGrid->Units.reset();
    tracker.FromSnapshot(snapshot);
    EXPECT_EQ(tracker.EnemyGrid().Units().size(), 1u);
    EXPECT_TRUE(tracker.PlayerGrid().Units().empty());
}

TEST_F(BattleTest, OverridesStandInForTheEncountersLists) {
    tracker.InitializeNewBattle("duel", 0, {Wave{scout}, Wave{scout}}, {scout, scout});
    EXPECT_EQ(tracker.PlayerGrid().Units().size(), 2u);

    tracker.DispatchCommand(SuicideCommand{Enemy});
    // Waves count from zero: wiping out the first of two brings in wave 1, and wiping out the
    // second wins.
    EXPECT_EQ(tracker.EnemyGrid().CurrentWave(), 1);
    tracker.DispatchCommand(SuicideCommand{Enemy});
    EXPECT_TRUE(tracker.IsVictory(GridSide::Player));
}

TEST_F(BattleTest, AcceptedCommandsReachTheLogWhileItIsSubscribed) {
    CombatLog log(rules.Version());
    SignalToken token = tracker.NewBattleCommand.Subscribe([&](const AbstractCommand& command) {
        log.Add(command);
        // Progress already includes the command being raised, so the shot is logged before the
        // token is dropped and the last skip is not. The log then holds two commands, and Slice(1)
        // leaves out the first.
        if (tracker.Progress() == 2) token.reset();
    });
    for (const AbstractCommand& command : std::vector<AbstractCommand>{SkipCommand{}, shot, SkipCommand{}})
        tracker.DispatchCommand(command);

    EXPECT_THAT(log.Slice(1), ElementsAre(AbstractCommand(shot)));
    EXPECT_THAT(log.Slice(3), IsEmpty());
}

TEST_F(BattleTest, ResistanceIsWorkedOutInSinglePrecision) {
    // The optimistic roll is one above the maximum, and this accuracy makes it a normal hit.
    skill->accuracy = 200;
    const auto attacker = tracker.PlayerGrid().Units().front();
    for (const auto& [roll, resist, damage] : {std::tuple{10, 60, 3}, {100, 33, 66}, {10, 30, 7}}) {
        skill->maxDamage = roll - 1;
        rank->stats.resist = {{skill->type, resist}};
        const auto hits = rules.CalculateSkillDamage(*attacker, *attacker->GetSkill(0), Vector2i::zero,
                                                     tracker.EnemyGrid(), OptimisticRandom::Instance());
        // Exact arithmetic would give 4 and 67 for the first two cases. In a float 1 - 0.6 is
        // about 0.39999998, so 10 becomes 3.9999998 and is cut to 3, while the third case rounds
        // back up to 7.
        EXPECT_EQ(hits.at(0).Damage, damage);
    }
}

TEST_F(BattleTest, DamageThatOverflowsDoesNoHarm) {
    // At INT_MAX there is no room in an int for a critical factor or for a bound one above the
    // maximum, nor for adding the cooldown to a positive turn.
    skill->minDamage = skill->maxDamage = INT_MAX;
    skill->cooldown = INT_MAX;
    skill->criticalRate = 100;
    tracker.DispatchCommand(shot);
    EXPECT_EQ(tracker.EnemyGrid().Units().front()->HP, 1000);
}

TEST(BattleGrid, AFootprintMustLieOnUsableCells) {
    const BattleGridLayoutProvider layouts;
    const auto trimmed = layouts.Get(EncounterPrototype::GridLayout::layout_13);
    EXPECT_TRUE(trimmed->IsBoundsInMap({-1, 1, 2, 2}));
    for (const Bounds2i bounds :
         {Bounds2i(-2, 1, 2, 2), {2, 0, 2, 1}, {0, -1, 1, 1}, {0, 2, 1, 2}, {0, 0, INT_MAX, 1}}) {
        EXPECT_FALSE(trimmed->IsBoundsInMap(bounds)) << bounds.ToString();
    }
    // A layout of no kind that the provider knows.
    const auto unknown =
        static_cast<EncounterPrototype::GridLayout>(9); // NOLINT(clang-analyzer-optin.core.EnumCastOutOfRange)
    // An unknown value still gets a layout, one without this cell, instead of an absent reference.
    EXPECT_FALSE(layouts.Get(unknown)->IsGridPointInMap({0, 0}));
}

TEST(Skills, ReachCountsRowsAcrossBothGrids) {
    RelativeCellsDamageAreaBehaviour behaviour;
    behaviour.Range = {.minY = 4, .maxY = 4, .minX = 3, .maxX = 3};
    CombatArea grid;
    grid.Load(BattleGridLayoutProvider().Get(EncounterPrototype::GridLayout::layout_15), Enemy, 0);
    // From row 2, a reach of exactly 4 lands on row 1 of the other grid: 2 + 1 + 1. The order of
    // the two cells is checked as well.
    EXPECT_THAT(behaviour.GetPossibleTargets({0, 2}, grid), ElementsAre(Vector2i{-2, 1}, Vector2i{2, 1}));
}

TEST(Skills, ACooldownIsShownInOwnTurns) {
    const UnitSkill skill{.ReadyAtTurn = 5};
    // The sides alternate, so 3 turns ahead are 2 of one's own, rounded up. Past the ready turn
    // the count stays 0.
    for (const auto& [turn, remains] : {std::pair{2, 2}, {4, 1}, {5, 0}, {8, 0}})
        EXPECT_EQ(skill.CooldownRemainsForTurn(turn), remains);
}

TEST(Skills, ACloneSharesItsAreaAndItsEffectsWithTheSkillItCopies) {
    SkillPrototype skill{.name = "volley", .DamageAreaBehaviour = MakeRef<NoTargetDamageAreaBehaviour>()};
    skill.effects = MakeRef<const std::vector<EffectConfig>>({{.type = EffectType::Bleed, .duration = 2}});
    const Ref<SkillPrototype> clone = skill.Clone();
    clone->name = "salvo";
    EXPECT_EQ(skill.name, "volley");
    EXPECT_EQ(clone->effects.get(), skill.effects.get());
    EXPECT_EQ(clone->DamageAreaBehaviour.get(), skill.DamageAreaBehaviour.get());
}

/// Where each area stood before the sort.
std::vector<int> SortedIndexes(const std::vector<int>& orders) {
    std::vector<DamageArea> areas;
    areas.reserve(orders.size());
    // The x of each position records the original index, which is read back after the sort.
    for (const int order : orders) areas.push_back({.Position = {static_cast<int>(areas.size())}, .Order = order});
    SortDamageAreas(areas);
    EXPECT_TRUE(std::ranges::is_sorted(areas, DamageArea::OrderComparer));

    std::vector<int> indexes;
    indexes.reserve(areas.size());
    for (const DamageArea& area : areas) indexes.push_back(area.Position.x);
    return indexes;
}

TEST(Skills, TiedAreasFallAsOnTheServer) {
    // Ties do not keep their order, which would give 2, 0, 1. A replacement for the sort must
    // reproduce these exact permutations.
    EXPECT_THAT(SortedIndexes({1, 1, 0}), ElementsAre(2, 1, 0));
    EXPECT_THAT(SortedIndexes({1, 1, 0, 1}), ElementsAre(2, 0, 1, 3));
    EXPECT_THAT(SortedIndexes(std::vector(17, 0)),
                ElementsAre(0, 14, 13, 12, 11, 10, 9, 15, 8, 6, 5, 4, 3, 2, 1, 7, 16));
}

TEST(Skills, APatternThatDefeatsEveryPivotIsStillSorted) {
    // Gives the two lowest orders left to the first and the middle area of each part, until the heap takes over.
    std::vector<int> orders(100, INT_MAX);
    std::vector<int> places(orders.size());
    std::iota(places.begin(), places.end(), 0);
    int next = 0;
    for (std::size_t low = 0; low < 40; low += 2) {
        // places maps a slot to the original index it now holds, and the swaps follow the moves of
        // partitioning. In the first round slots 0 and 49 get orders 0 and 1, and index 49 then
        // moves to slot 1.
        const std::size_t middle = (low + places.size() - 1) / 2;
        orders[places[low]] = next++;
        orders[places[middle]] = next++;
        std::swap(places[middle], places[places.size() - 2]);
        std::swap(places[low + 1], places[places.size() - 2]);
    }
    for (int& order : orders) {
        // next runs from 40 to 99 here. As 37 and 101 have no common factor, the 60 leftovers get
        // distinct orders between 100 and 200, above those already given.
        if (order == INT_MAX) order = 100 + next++ * 37 % 101;
    }
    // places is still a permutation of 0 to 99, so this checks that no area is lost or doubled.
    // The order itself is checked in SortedIndexes.
    EXPECT_THAT(SortedIndexes(orders), UnorderedElementsAreArray(places));
}

TEST(PseudoRandom, DrawsTheServersSequence) {
    PseudoRandom random;
    EXPECT_EQ(random.Next(), 1013904223);
    // A negative bound does not make the result negative, as a remainder takes the sign of the
    // dividend.
    EXPECT_EQ(random.Next(-100), 62);
    // Equal bounds leave no range to reduce by, so the whole draw is added to 7.
    EXPECT_EQ(random.Next(7, 7), 1372387049 + 7);
    random.Reset(-1);
    EXPECT_EQ(random.Next(0), 1012239698);
}

} // namespace
} // namespace EVCommon

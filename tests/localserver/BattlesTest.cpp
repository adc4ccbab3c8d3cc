/*
 * Plays battles against a running server by sending encounter requests as one connected player,
 * then checks the replies and the stored profile. A battle goes from an enter request through
 * numbered commands to a leave request, and a command's number must equal the progress the battle
 * has reached. Encounters are named by id, and the ids of friends and of world producers serve as
 * encounter ids too.
 */
#include "localserver/data/GameData.h"
#include "rules/config/GlobalMapComposition.h"
#include "tests/localserver/ServerTest.h"

namespace localserver {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class BattlesTest : public ServerTest {
protected:
    Guid Neighbour() const { return Profile().Friends[0]; }

    // Places the units side by side on row 0: a count of 3 gives x of -1, 0 and 1.
    static StartBattleCommand StartWithRangers(int count, int rank = 1) {
        StartBattleCommand start;
        for (int i = 0; i < count; ++i)
            start.Units.push_back({.PrototypeName = "u_ranger", .Position = {i - 1, 0}, .Rank = rank});
        return start;
    }

    void ExpectOutOfStep(const EncounterCommandRequest& request) {
        ExpectRefused(request);
        // A single matcher in ElementsAre demands exactly one report, so a second one fails the
        // test as surely as none.
        EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr("out of step")));
    }
};

TEST_F(BattlesTest, ACommandThatDoesNotFitIsRefusedAndReported) {
    ExpectRefused(EncounterEnterRequest{Guid::NewGuid()});
    Do(EncounterEnterRequest{Neighbour()});

    // A fresh battle stands at progress 0, so number 1 is too early. The next three have the right
    // number but do not fit: a skip before the start, three rangers where the profile has two
    // alive, and a rank above theirs. As refusals do not advance the battle, the valid start below
    // still uses 0.
    ExpectOutOfStep({1, StartWithRangers(1)});
    ExpectOutOfStep({0, SkipCommand{}});
    ExpectOutOfStep({0, StartWithRangers(3)});
    ExpectOutOfStep({0, StartWithRangers(1, 3)});
    Do(EncounterCommandRequest{0, StartWithRangers(2)});
    ExpectOutOfStep({1, UseSkillCommand{.UnitId = 99}});
}

TEST_F(BattlesTest, ABattleOutlastsARestartAndItsLossesAreTheServers) {
    Do(EncounterEnterRequest{Neighbour()});
    Do(EncounterCommandRequest{0, StartWithRangers(2)});

    // The new server reads the same data folder, so the battle found after reconnecting must have
    // come from disk.
    StartServer();
    Connect();
    Do(EncounterEnterRequest{*player->TakeLast<PlayerResponse>().Player->CurrentEncounterId()});
    const auto snapshot = player->TakeLast<EncounterEnterResponse>().EncounterState->CombatStateSnapshot;
    // Only the accepted start command counts, hence 1.
    EXPECT_EQ(snapshot->Progress, 1);
    EXPECT_EQ(snapshot->EnemyGrid->Units.size(), 4);

    Do(EncounterCommandRequest{1, SuicideCommand{GridSide::Player}});
    Do(EncounterLeaveRequest{});
    EXPECT_FALSE(player->TakeLast<EncounterLeaveResponse>().IsVictory);
    EXPECT_EQ(Profile().army.at("u_ranger").AliveCount, 0);
    ExpectRefused(EncounterLeaveRequest{});
}

TEST_F(BattlesTest, TheRewardShownIsTheRewardPaid) {
    const int gold = Profile().resources.Get("gold");

    const EncounterLeaveResponse outcome = Win(Neighbour());

    EXPECT_TRUE(outcome.IsVictory);
    // The payment must equal the upper end of the range shown: with 10 gold before and a Max of 5,
    // the profile must hold 15.
    EXPECT_EQ(Profile().resources.Get("gold"), gold + outcome.Reward.Resources.at("gold").Max);
}

TEST_F(BattlesTest, TheArenaCostsNoUnits) {
    Do(EncounterEnterRequest{Profile().Land->encounters[0].id});
    StartBattleCommand start = StartWithRangers(2);
    // One ranger changes sides, so the player's own units fill both grids.
    start.Units[1].Side = GridSide::Enemy;
    Do(EncounterCommandRequest{0, start});
    Do(EncounterCommandRequest{1, SuicideCommand{GridSide::Player}});
    Do(EncounterLeaveRequest{});

    EXPECT_EQ(Profile().army.at("u_ranger").AliveCount, 2);
}

TEST_F(BattlesTest, ARetreatIsADefeatEvenFromTheArenasEmptyGrids) {
    const int gold = Profile().resources.Get("gold");
    for (const bool isArena : {true, false}) {
        Do(EncounterEnterRequest{isArena ? Profile().Land->encounters[0].id : Neighbour()});
        // Sent as command 0 with no start before it, so surrender must be accepted while the
        // battle is still being prepared.
        Do(EncounterCommandRequest{0, SurrenderCommand{GridSide::Player}});
        // With a battle open, entering an unknown id answers with that battle instead of a
        // refusal.
        Do(EncounterEnterRequest{Guid::NewGuid()});
        EXPECT_EQ(player->TakeLast<EncounterEnterResponse>().EncounterState->CombatStateSnapshot->SideLost,
                  GridSide::Player)
            << isArena;
        Do(EncounterLeaveRequest{});
        EXPECT_FALSE(player->TakeLast<EncounterLeaveResponse>().IsVictory) << isArena;
    }
    EXPECT_EQ(Profile().resources.Get("gold"), gold);
}

TEST_F(BattlesTest, AWorldProducerPaysOnlyWhileItsGuardsAreBeaten) {
    const auto producer = GameData(ContentFolder()).Config.GlobalMap->Producers[0];
    Edit([](Player& profile) { profile.Land->composition[0]->level = 3; });
    ExpectRefused(GlobalProducerCollectRequest{producer->Id});

    Win(producer->Id);
    Skip(1h);
    Do(GlobalProducerCollectRequest{producer->Id});
    EXPECT_FALSE(player->TakeLast<GlobalProducerCollectResponse>().Resources.empty());

    // The hour skipped above counts as well, so more than a full RespawnTime has passed since the
    // win.
    Skip(std::chrono::seconds(producer->Defenders.RespawnTime));
    Wait(3s);
    ExpectRefused(GlobalProducerCollectRequest{producer->Id});
}

TEST_F(BattlesTest, ABeatenRandomEncounterIsReplacedAfterAWhile) {
    WinFirstQuest();
    Build("b_barracks", {5, 4});
    Build("b_infirmary", {-4, 1});
    Wait(2s);

    // Entry 0 is read without a check, so the quest and both buildings above must already have
    // brought an encounter.
    Win(Profile().RandomEncounters[0].Id());
    Wait(2s);
    EXPECT_TRUE(Profile().RandomEncounters.empty());

    Skip(10min);
    EXPECT_EQ(Profile().RandomEncounters.size(), 1);
}

TEST_F(BattlesTest, ADungeonsBattlesAreFoughtOnlyInThatDungeon) {
    const LandDungeonItem entrance = Profile().Land->dungeons[0];
    const auto dungeon = GameData(ContentFolder()).Config.Dungeons.at(entrance.type);
    const Guid battle = dungeon->encounters[0].id;
    ExpectRefused(EncounterEnterRequest{battle});

    Do(LandRequest{entrance.id});
    const LandResponse visit = player->TakeLast<LandResponse>();
    EXPECT_EQ(visit.Id, entrance.id);
    EXPECT_EQ(visit.Land->name, dungeon->name);
    EXPECT_TRUE(Win(battle).IsVictory);

    // The player's own id also names their home land, so this request leads back out of the
    // dungeon.
    Do(LandRequest{id});
    EXPECT_EQ(player->TakeLast<LandResponse>().Land->name, Profile().Land->name);
    ExpectRefused(EncounterEnterRequest{battle});
}

TEST_F(BattlesTest, DefendersMustBeThePlayersOwn) {
    ExpectRefused(DefendersUpdateRequest{{{"u_bulwark", 1, {0, 0}}}});

    Do(DefendersUpdateRequest{{{"u_ranger", 1, {0, 0}}}});
    support::RemotePlayer visitor(*this, server->Port(), server->CreateAccount());
    visitor.Send(LandRequest{id});

    EXPECT_TRUE(visitor.TakeLast<LandResponse>().HasDefenders);
}

} // namespace
} // namespace localserver

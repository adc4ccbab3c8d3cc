/*
 * Checks what the server charges, pays and refuses when a player builds, upgrades, trains, heals
 * and collects. Tests start from a profile that has won the first quest, bring it to the needed
 * state through requests or direct edits, and compare it afterwards. Longer jobs follow one
 * pattern: a request starts them, time or the premium currency finishes them, and a separate
 * collect request brings the result into effect.
 */
#include "tests/localserver/ServerTest.h"

namespace localserver {
namespace {

using enum NetworkException;

class EconomyTest : public ServerTest {
protected:
    // The base constructor has already started the server and connected the player, so requests
    // can be sent here. GoogleTest builds a new fixture for each test, so the quest is won anew
    // every time.
    EconomyTest() { WinFirstQuest(); }

    int Held(const char* resource) const { return Profile().resources.Get(resource); }
    const UnitConfig& Rangers() const { return Profile().army.at("u_ranger"); }

    // Writes the amount straight into the profile, without a request that could charge or pay
    // something else.
    void Set(const char* resource, int amount) {
        Edit([&](Player& profile) { profile.resources[resource] = amount; });
    }
};

TEST_F(EconomyTest, RefusedBuildingChangesNothing) {
    const Guid hall = Construction("b_hq").id;
    ExpectRefused(CreateConstructionRequest{"b_barracks", {1, 1}, true, false}, CreateConstructionFail);
    ExpectRefused(CreateConstructionRequest{"b_workshop", {5, 5}, true, false}, CreateConstructionFail);
    ExpectRefused(CreateConstructionRequest{"b_hq", {5, 5}, true, false}, CreateConstructionFail);
    ExpectRefused(ConstructionMoveRequest{Construction("b_cottage").id, {0, 0}, false});
    // The hall is at level 1, so level 3 would skip a step.
    ExpectRefused(ConstructionUpgradeRequest{hall, 3, true});
    ExpectRefused(ConstructionUpgradeCollectRequest{hall});
    ExpectRefused(DestroyConstructionRequest{hall, DestroyConstructionReason::Chop});
    ExpectRefused(ConstructionResourceCollectRequest{Guid::NewGuid()}, ConstructionNotExist);
    ExpectRefused(LandRequest{Guid::NewGuid()}, LandNotExist);

    Do(LandRequest{Profile().Friends[0]});
    // The cottage stands on the player's own land, but the player is now visiting a friend's.
    // Constructions are looked up on the land being visited, so the id is not found.
    ExpectRefused(ConstructionResourceCollectRequest{Construction("b_cottage").id}, ConstructionNotExist);
}

TEST_F(EconomyTest, ThePremiumCurrencyBuysWhatIsMissingOnlyWhenAllowedAndAffordable) {
    // One gold is too little for the barracks. The first request does not allow the premium
    // currency to fill the gap, the second allows it but there is none, and the third has both. It
    // uses up the single gold before the premium currency pays the rest.
    Set("gold", 1);
    ExpectRefused(CreateConstructionRequest{"b_barracks", {5, 4}, false, false}, CreateConstructionFail);
    Set("special", 0);
    ExpectRefused(CreateConstructionRequest{"b_barracks", {5, 4}, true, false}, CreateConstructionFail);

    Set("special", 100);
    Do(CreateConstructionRequest{"b_barracks", {5, 4}, true, false});
    EXPECT_EQ(Held("gold"), 0);
    const int left = Held("special");
    EXPECT_LT(left, 100);

    const Guid camp = Construction("b_barracks").id;
    ExpectRefused(ConstructionUpgradeCollectRequest{camp});
    Do(ConstructionUpgradeSpeedUpRequest{camp});
    Do(ConstructionUpgradeCollectRequest{camp});
    // Hurrying this upgrade costs exactly one unit, on top of what the building itself took.
    EXPECT_EQ(Held("special"), left - 1);
    EXPECT_FALSE(player->TakeLast<ConstructionPartialUpdateResponse>().UpgradeConfig->IsUpgrading());
}

TEST_F(EconomyTest, AnUpgradeHoldsTheWorkerUntilItIsCollected) {
    Build("b_barracks", {5, 4});
    const Guid hall = Construction("b_hq").id;
    Set("gold", 1000);
    Set("wood", 1000);

    Do(ConstructionUpgradeRequest{hall, 2, false});
    // The reply already shows the target level, while the profile's level stays at 1 until the
    // upgrade is collected. Of the 1000 gold, 400 is taken at the start.
    EXPECT_EQ(player->TakeLast<ConstructionPartialUpdateResponse>().Level, 2);
    EXPECT_EQ(Held("gold"), 600);
    EXPECT_EQ(Profile().Level(), 1);
    ExpectRefused(ConstructionUpgradeRequest{hall, 3, true});
    ExpectRefused(CreateConstructionRequest{"b_cottage", {-4, -3}, true, false}, CreateConstructionFail);
    // The last logged refusal must mention workers. The same cottage on the same spot is accepted
    // at the end of the test, so the place was not the obstacle.
    EXPECT_THAT(LogLines.back(), testing::HasSubstr("workers"));

    Skip(20s);
    Do(ConstructionUpgradeCollectRequest{hall});
    EXPECT_EQ(Profile().Level(), 2);
    Do(CreateConstructionRequest{"b_cottage", {-4, -3}, true, false});
}

TEST_F(EconomyTest, AConstructionMovesAndTurnsOnlyOntoFreeGround) {
    const Guid lantern = Construction("b_lantern").id;
    ExpectRefused(ConstructionMoveRequest{lantern, {-1, -1}, false});

    Do(ConstructionMoveRequest{lantern, {-4, -3}, true});
    EXPECT_EQ(player->TakeLast<ConstructionPartialUpdateResponse>().GridPosition, (Vector2i{-4, -3}));
    EXPECT_EQ(Construction("b_lantern").pos, (Vector2i{-4, -3}));
    EXPECT_TRUE(Construction("b_lantern").flipX);
}

TEST_F(EconomyTest, TrainingIsHurriedWithThePremiumCurrency) {
    const Guid camp = Build("b_barracks", {5, 4});
    // This has to be a copy: Rangers() returns a reference into the server's profile, whose counts
    // the training changes.
    const UnitConfig before = Rangers();
    const int special = Held("special");

    Do(ConstructionTrainRequest{camp, "u_ranger", false});
    ExpectRefused(ConstructionTrainCollectRequest{camp, 0});
    Do(ConstructionTrainInstantRequest{camp});
    // The training is finished but not yet collected, so there is nothing left to hurry.
    ExpectRefused(ConstructionTrainInstantRequest{camp});
    Do(ConstructionTrainCollectRequest{camp, 0});

    EXPECT_LT(Held("special"), special);
    EXPECT_EQ(Rangers().AliveCount, before.AliveCount + 1);
    EXPECT_EQ(Rangers().TrainedCount, before.TrainedCount + 1);
}

TEST_F(EconomyTest, ProducersPayByWholeHoursAndKeepTheHourUnderWay) {
    const auto collect = [this] {
        // Emptying the gold first makes the amount held afterwards equal to the amount paid.
        Set("gold", 0);
        Do(ConstructionResourceCollectRequest{Construction("b_cottage").id});
        EXPECT_EQ(player->TakeLast<ConstructionResourceCollectResponse>().Resources.Get("gold"), Held("gold"));
        return Held("gold");
    };

    // The cottage starts with two hours of pay, so half of it is one hour's. After 50 minutes
    // nothing is due; at 90 minutes one hour is paid and 30 minutes are kept; another 30 complete
    // the next hour. If a collection dropped the started hour, the last one would pay 0.
    const int headStart = collect();
    EXPECT_GT(headStart, 0);
    Skip(50min);
    EXPECT_EQ(collect(), 0);
    Skip(40min);
    EXPECT_EQ(collect(), headStart / 2);
    Skip(30min);
    EXPECT_EQ(collect(), headStart / 2);
}

TEST_F(EconomyTest, CancellingAJobGivesEverythingBack) {
    const Guid camp = Build("b_barracks", {5, 4});
    const Guid infirmary = Build("b_infirmary", {-4, 1});
    // Taken after both buildings are paid for, so only the costs of the two jobs can make a
    // difference.
    const Amounts before = Profile().resources;

    Do(ConstructionTrainRequest{camp, "u_ranger", false});
    Do(ConstructionHealRequest{infirmary, "u_ranger", false});
    EXPECT_EQ(Rangers().HealingCount, 1);
    ExpectRefused(ConstructionTrainRequest{camp, "u_ranger", false});
    ExpectRefused(ConstructionHealRequest{infirmary, "u_ranger", false});
    ExpectRefused(ConstructionHealCollectRequest{infirmary, 0});
    ExpectRefused(ConstructionTrainCancelRequest{camp, -1});

    Do(ConstructionTrainCancelRequest{camp, 0});
    Do(ConstructionHealCancelRequest{infirmary, 0});
    // Both costs must come back in full, and the ranger being healed must count as dead again.
    EXPECT_EQ(Profile().resources, before);
    EXPECT_EQ(Rangers().DeadCount, 1);

    Do(ConstructionHealRequest{infirmary, "u_ranger", false});
    Do(ConstructionHealInstantRequest{infirmary});
    Do(ConstructionHealCollectRequest{infirmary, 0});
    // Two were alive and the healed one joins them; the cancelled training adds nobody.
    EXPECT_EQ(Rangers().AliveCount, 3);
    EXPECT_EQ(Rangers().DeadCount + Rangers().HealingCount, 0);
}

TEST_F(EconomyTest, ARankTakesExperienceAndTime) {
    Build("b_barracks", {5, 4});
    ExpectRefused(UpgradeUnitRequest{"u_ranger", true});

    // Experience is granted directly, which leaves time as the only thing the collect request can
    // be refused for.
    Edit([](Player& profile) { profile.army["u_ranger"].Exp = 100000; });
    Do(UpgradeUnitRequest{"u_ranger", true});
    ExpectRefused(UpgradeUnitCollectRequest{"u_ranger"});
    Skip(10min);
    Do(UpgradeUnitCollectRequest{"u_ranger"});

    EXPECT_EQ(player->TakeLast<PlayerDeltaUpdateResponse>().Data.ArmyChanged.at("u_ranger").Level, 2);
}

TEST_F(EconomyTest, TreesAndBlockedZonesGoOnceAndPay) {
    Set("wood", 0);
    // Both requests are made up front, because the ids cannot be looked up once the tree and the
    // blocker are gone. Repeating them must fail and pay nothing.
    const DestroyConstructionRequest chop{Construction("b_oak").id, DestroyConstructionReason::Chop};
    const ZoneBlockerRemoveRequest clear{Profile().Land->ZoneBlockers[0].Id};

    Do(chop);
    Do(clear);

    EXPECT_GT(Held("wood"), 0);
    ExpectRefused(chop, ConstructionNotExist);
    ExpectRefused(clear);
}

} // namespace
} // namespace localserver

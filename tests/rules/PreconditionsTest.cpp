/*
 * Checks when preconditions pass, which level they ask for next, when a map producer works and
 * which quest tasks count as equal. The fixture is itself the context, so a test changes the
 * player, the land or the clock and asks the same condition again. The processor goes over a list
 * of such conditions and returns the unmet ones.
 */
#include "rules/preconditions/Preconditions.h"

#include "rules/config/GlobalMapComposition.h"
#include "rules/player/PlayerExtensions.h"
#include "rules/preconditions/PreconditionProcessor.h"
#include "rules/quests/QuestTasks.h"
#include "tests/rules/RulesFixture.h"

namespace EVCommon {
namespace {

using PreconditionsTest = RulesFixture;

Ref<const IPrecondition> Unlocked(const char* key) {
    const auto condition = MakeRef<UnlockedPrecondition>();
    condition->Key = key;
    return condition;
}

TEST_F(PreconditionsTest, AConstructionCountsAtItsActiveLevel) {
    ConstructionPrecondition condition;
    condition.ConstructionType = "mill";
    condition.Level = 2;

    StartBuilding("mill", 2);
    // Being built to 2 means active at 1, which is below the 2 required.
    EXPECT_FALSE(condition.IsPreconditionPass(*this));
    Build("mill", 3);
    EXPECT_TRUE(condition.IsPreconditionPass(*this));
    condition.IsStrict = true;
    // Strict asks for exactly level 2, and the mills are active at 1 and 3.
    EXPECT_FALSE(condition.IsPreconditionPass(*this));

    player->Land = nullptr;
    EXPECT_THROW(condition.IsPreconditionPass(*this), AbsentError);
}

TEST_F(PreconditionsTest, AnAbsentItemOfTheLandIsNoConstruction) {
    ConstructionPrecondition condition;
    condition.ConstructionType = "mill";
    condition.Level = 1;
    // The composition now holds a null entry, which the counts and searches have to step over.
    player->Land->composition.OrCreate().push_back(nullptr);

    EXPECT_FALSE(condition.IsPreconditionPass(*this));
    EXPECT_EQ(PlayerExtensions::GetConstructionCount(*player, "mill"), 0);
    EXPECT_EQ(PlayerExtensions::GetMaxLevelOfConstruction(*player, "mill"), std::nullopt);
    EXPECT_EQ(PlayerExtensions::GetUnitCountInQueue(*player, "u_ranger"), 0);
    Build("mill", 1);
    EXPECT_TRUE(condition.IsPreconditionPass(*this));
    EXPECT_EQ(PlayerExtensions::GetConstructionCount(*player, "mill"), 1);
}

TEST_F(PreconditionsTest, AFirstBuildCountsTowardsTheMaximum) {
    ConstructionMaxCountPrecondition condition;
    condition.ConstructionType = "mill";
    condition.Count = 1;

    EXPECT_TRUE(condition.IsPreconditionPass(*this));
    // Unlike in the level check, a first build that has no active level yet already fills the one
    // place.
    StartBuilding("mill", 1);
    EXPECT_FALSE(condition.IsPreconditionPass(*this));
}

TEST_F(PreconditionsTest, EachFurtherConstructionNeedsTheLevelThatAllowsIt) {
    ConstructionMaxCountForConstructionLevelPrecondition condition;
    condition.TargetConstructionType = "mill";
    condition.RelatedConstructionType = "b_hq";
    // Maps the level of b_hq to the number of mills it allows. At level 3 two fit, so the third,
    // which needs 5, is refused; with four standing no level allows a fifth, and the answer is
    // empty.
    condition.Relation = std::map<int, int>{{1, 1}, {3, 2}, {5, 4}};
    Build("b_hq", 3);

    for (const Optional<int> level : std::vector<Optional<int>>{1, 3, 5, 5, std::nullopt}) {
        EXPECT_EQ(condition.GetRequiredLevelForNextConstruction(*this), level);
        EXPECT_EQ(condition.IsPreconditionPass(*this), level == 1 || level == 3);
        Build("mill", 1);
    }
}

TEST_F(PreconditionsTest, QueuedUnitsCountTowardsTheCap) {
    UnitMaxCountPrecondition condition;
    condition.ConstructionType = "camp";
    condition.UnitType = "scout";
    condition.Relation = std::map<int, int>{{1, 4}, {2, 5}};
    player->army["scout"].TrainedCount = 3;
    // The chained assignment keeps a handle on the same trainer that the land's camp holds, so
    // that the later orders reach the condition.
    const auto trainer = Build("camp", 1)->trainer = MakeRef<TrainerConfig>();

    trainer->queueState.Enqueue("gunner", 5, now);
    EXPECT_TRUE(condition.IsPreconditionPass(*this));
    trainer->queueState.Enqueue("scout", 5, now);
    // Three trained and one queued make 4, the cap of level 1, while the gunner is not counted;
    // level 2 allows 5.
    EXPECT_FALSE(condition.IsPreconditionPass(*this));
    EXPECT_EQ(condition.GetRequiredLevelForNextUnit(*this), 2);
}

TEST_F(PreconditionsTest, TheProcessorReturnsTheUnmetInOrderAndAllWithoutAPlayer) {
    const PreconditionProcessor processor;
    const PreconditionList list{Unlocked("a"), Unlocked("b"), Unlocked("c")};
    player->Unlockables = {"b"};

    EXPECT_THAT(processor.GetUnmetPreconditions(*this, list), ElementsAre(list[0], list[2]));
    player = nullptr;
    // Without a player nothing can be met, so even the unlocked b is returned.
    EXPECT_EQ(processor.GetUnmetPreconditions(*this, list), list);
    EXPECT_THAT(processor.GetUnmetPreconditions(*this, {}), IsEmpty());
}

TEST_F(PreconditionsTest, AnAvailableProducerWorksUntilItsDefendersReturn) {
    GlobalProducerPrototype mine{.Id = {{1}}, .Defenders = {.RespawnTime = 3600}};
    EXPECT_FALSE(mine.IsActive(*this));

    player->GlobalMapState->Producers[mine.Id].SetKilledAt(At(0));
    now = At(3600);
    // The window after the kill excludes its end: 3600 is too late, 3599 still works.
    EXPECT_FALSE(mine.IsActive(*this));
    now = At(3599);
    EXPECT_TRUE(mine.IsActive(*this));

    mine.AvailabilityPreconditions = {Unlocked("mines")};
    EXPECT_FALSE(mine.IsActive(*this));
}

TEST(QuestTasks, AreEqualByKindAndTargetAlone) {
    ConstructionUpgradedQuestTask once;
    once.Level = 3;
    auto often = once;
    often.Count = 5;
    EXPECT_TRUE(once.Equals(often));
    // Count is left out of the hash as it is of equality, so these equal tasks hash alike.
    EXPECT_EQ(often.GetHashCode(), 3);
    often.Level = 4;
    EXPECT_FALSE(once.Equals(often));

    EXPECT_FALSE(UnitHealedQuestTask().Equals(UnitTrainedQuestTask()));

    EncounterCompletedQuestTask elsewhere;
    elsewhere.Map = "cave";
    EXPECT_TRUE(elsewhere.Equals(EncounterCompletedQuestTask()));
}

} // namespace
} // namespace EVCommon

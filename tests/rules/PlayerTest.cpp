/*
 * Checks how a player's profile gains, pays and takes over deltas, how its level follows from the
 * land, and which rights a guild member has. A reward changes the player and returns a delta,
 * which brings a copy of the profile to the same state. The amounts, limits and land items are put
 * straight into the fixture's player.
 */
#include "rules/guild/GuildInfo.h"
#include "rules/player/PlayerExtensions.h"
#include "tests/rules/RulesFixture.h"

namespace EVCommon {
namespace {

using PlayerTest = RulesFixture;
using ChangeType = RandomEncounterChangeSet::ChangeType;

TEST_F(PlayerTest, LimitsCapEveryResourceButThePremiumOne) {
    player->resources = {{"gold", 90}, {"wood", 150}};
    player->resourceLimits = {{"gold", 100}, {"wood", 100}};
    EXPECT_FALSE(player->IsLimitReachedForAllResources({{"gold", 1}, {"special", 1}}));
    EXPECT_TRUE(player->IsLimitReachedForAllResources({{"gold", 1}, {"wood", 1}}));
    EXPECT_TRUE(player->IsLimitReachedForAllResources({}));

    // The result holds what was really added: gold has room for 10 of the 30, wood drops by 50 to
    // its limit, and iron, which has no limit entry, gets nothing.
    EXPECT_THAT(player->AddResources({{"gold", 30}, {"wood", 1}, {"special", 1000}, {"iron", 5}}),
                ElementsAre(Pair("gold", 10), Pair("wood", -50), Pair("special", 1000), Pair("iron", 0)));
    EXPECT_EQ(player->resources.at("wood"), 100);
}

TEST_F(PlayerTest, PaysAllOrNothing) {
    player->resources = {{"gold", 60}, {"wood", 4}};
    // Gold is covered and left out, whereas iron, which the player does not have at all, is listed
    // even with 0 missing.
    EXPECT_THAT(player->GetMissingResources({{"gold", 60}, {"wood", 5}, {"iron", 0}}),
                ElementsAre(Pair("wood", 1), Pair("iron", 0)));
    // The refusal must leave the gold alone too, or the next payment would end at 40 instead of
    // 50.
    EXPECT_FALSE(player->SubtractResources({{"gold", 10}, {"wood", 5}}));
    EXPECT_TRUE(player->SubtractResources({{"gold", 10}, {"wood", 4}}));
    EXPECT_THAT(player->resources, ElementsAre(Pair("gold", 50), Pair("wood", 0)));
}

TEST_F(PlayerTest, ARewardsDeltaBringsACopyOfTheProfileUpToDate) {
    player->resources["special"] = 3;
    // The type is qualified because the fixture's Player() hides its name. Copying before the
    // reward means that the copy can reach 10 special only through the delta.
    EVCommon::Player copy = *player;

    copy.ApplyDeltaUpdate(player->ReceiveReward(
        {.XP = 9, .Resources = {{"special", {7, 7}}}, .Units = {{"scout", 5}}, .Unlockables = {"pass"}}));

    for (const auto& profile : {*player, copy}) {
        EXPECT_EQ(profile.resources.at("special"), 10);
        EXPECT_EQ(profile.army.at("scout").AliveCount, 1);
        EXPECT_EQ(profile.army.at("scout").Level, 1);
        EXPECT_TRUE(profile.Unlockables.contains("pass"));
        EXPECT_EQ(profile.exp, 0);
    }
}

TEST_F(PlayerTest, EncounterChangesApplyInOrderUntilOneIsUnknown) {
    const RandomEncounterState wolves{.Encounter = {.Map = "wolves"}};
    const RandomEncounterState bears{.Encounter = {.Map = "bears"}};
    player->RandomEncounters = {wolves, bears};

    const auto changes = MakeRef<RandomEncounterChangeSet>();
    changes->Add(ChangeType::Added, wolves);
    changes->Add(ChangeType::Removed, wolves);
    changes->Add(ChangeType::Removed, {});
    // A kind of change that this client does not know, as a newer server may send.
    changes->Add(static_cast<ChangeType>(2), bears); // NOLINT(clang-analyzer-optin.core.EnumCastOutOfRange)
    changes->Add(ChangeType::Removed, bears);

    EXPECT_THROW(player->ApplyDeltaUpdate({.ResourceLimitsChanged = {{"gold", 5}}, .RandomEncounters = changes}),
                 std::out_of_range);
    // Added wolves go to the end and the removal takes the first, so wolves, bears, wolves becomes
    // bears, wolves. The unknown kind then throws before the bears are removed, while the limits
    // were already applied.
    EXPECT_THAT(player->RandomEncounters, ElementsAre(bears, wolves));
    EXPECT_EQ(player->resourceLimits.at("gold"), 5);
}

TEST_F(PlayerTest, ADeltaNeedsOnlyTheCollectionsItTouches) {
    EVCommon::Player bare;
    EXPECT_NO_THROW(bare.ApplyDeltaUpdate({}));
    EXPECT_THROW(bare.ApplyDeltaUpdate({.ResourcesChanged = {{"gold", 1}}}), AbsentError);
}

TEST_F(PlayerTest, ItsLevelIsTheHeadquartersActiveLevel) {
    EXPECT_EQ(player->Level(), 1);
    // A land whose composition does not exist yet gives 0; once it holds items but no finished
    // level of the type, there is no value.
    EXPECT_EQ(PlayerExtensions::GetMaxLevelOfConstruction(*player, "b_hq"), 0);

    StartBuilding("b_hq", 1);
    EXPECT_EQ(player->Level(), 1);
    EXPECT_FALSE(PlayerExtensions::GetMaxLevelOfConstruction(*player, "b_hq"));

    StartBuilding("b_hq", 4);
    Build("b_hq", 2);
    Build("b_mill", 9);
    // The building under way to 4 counts as 3, which beats the finished 2; the mill's 9 has no
    // say.
    EXPECT_EQ(player->Level(), 3);
}

TEST(Guild, EveryRightButLeavingIsTheLeaders) {
    using enum GuildInfo::GuildMemberRole;
    const Guid leader{{1}}, member{{2}}, stranger{{3}};
    // The member is listed twice, and the first entry decides, so the later Leader gives no
    // rights.
    const GuildInfo guild{.Members = {{leader, Leader}, {member, Member}, {member, Leader}}};

    for (const Guid id : {leader, member, stranger}) {
        EXPECT_EQ(guild.MemberCanDisband(id), id == leader);
        EXPECT_EQ(guild.MemberCanAcceptInvite(id), id == leader);
        EXPECT_EQ(guild.MemberCanViewPendingInvites(id), id == leader);
        EXPECT_EQ(guild.MemberCanLeave(id), id == member);
        EXPECT_EQ(guild.MemberCanKick(leader, id), id == member);
        EXPECT_FALSE(guild.MemberCanKick(member, id));
    }
}

} // namespace
} // namespace EVCommon

/*
 * Plays one battle from the land and back again: the player places two units by hand, starts,
 * hands over to the AI, wins and leaves. On the way it compares the client's battle with the
 * server's, once at the player's first turn and once at the end.
 */
#include "client/battle/grid/BattleGridView.h"
#include "rules/player/Player.h"
#include "tests/battle/BattleTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

TEST_F(BattleTest, ABattlePlacedByHandAndLeftToTheAIIsWonAndLeadsBackToTheLand) {
    const Guid thieves = AddEncounter(Thieves);
    SignIn();
    Enter(thieves);
    ASSERT_EQ(Level().State(), BattleState::Preparing);

    Tap("PrebattleUnitItem");
    Tap("PrebattleUnitItem");
    StepUntil([&] { return Level().playerGridView->UnitViews.size() == 2; });
    // Each tap placed one of the four rangers that the fixture grants.
    EXPECT_EQ(TextOf("UnitsCounter"), "2/4");
    Wait(1s);
    SavePicture("battle-preparation");
    Tap("StartBattleButton");
    PlayUntilPlayerTurn();
    EXPECT_EQ(ClientSnapshot(), ServerSnapshot());
    Wait(1s);
    SavePicture("battle-aiming");

    Tap("AutoButton");
    Tap("OkButton");
    // Has to come before leaving, while the server still holds the battle.
    ExpectTheServersBattleAtTheEnd();
    PlayUntilResult();
    SavePicture("battle-victory");
    ASSERT_TRUE(IsShown("BattleWinInterfacePanel"));

    Tap("LeaveButton");
    WaitForScene("LandScene");
    EXPECT_FALSE(server.Profile().CurrentEncounter);
    EXPECT_THAT(server.Received<EncounterLeaveRequest>(), SizeIs(1));
    EXPECT_THAT(server.Refusals, IsEmpty());
}

} // namespace
} // namespace client

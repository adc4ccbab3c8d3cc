/*
 * Opens the cheats window by a long press on the version label or the level badge, and checks what
 * its instant victory and defeat buttons do on the land and in a battle. Each test sets
 * EnableCheats before it starts the game.
 */
#include "client/battle/driver/BattleLevelManager.h"
#include "client/core/state/GameController.h"
#include "rules/player/Player.h"
#include "tests/screens/ScreensTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class CheatsTest : public ScreensTest {
protected:
    void OpenCheats() {
        LongPressAt(PointOn(Get("VersionOverlay")));
        Step();
    }
};

TEST_F(CheatsTest, OnTheLandThereIsNothingToWinAndLosingOnlyCloses) {
    Overrides.EnableCheats = true;
    Start();
    OpenCheats();
    EXPECT_FALSE(IsInteractable("InstantVictoryButton"));
    SavePictures("cheats");

    Tap("InstantDefeatButton");
    Step();
    EXPECT_FALSE(IsShown("CheatsInterface"));
    EXPECT_EQ(ActiveScene(), "LandScene");

    OpenCheats();
    Tap("Backdrop");
    Step();
    EXPECT_FALSE(IsShown("CheatsInterface"));

    // The level badge opens them too.
    LongPressAt(PointOn(Get("Level")));
    Step();
    EXPECT_TRUE(IsShown("CheatsInterface"));
}

TEST_F(CheatsTest, InABattleTheEnemyFallsWhenTheBattleNextTakesThePlayersCommand) {
    Overrides.EnableCheats = true;
    StartBattle();

    OpenCheats();
    EXPECT_TRUE(IsInteractable("InstantVictoryButton"));
    Tap("InstantVictoryButton");
    // Either panel ends the wait, so a lost battle fails at the next check and does not use up the
    // 300 seconds.
    StepUntil([&] { return IsShown("BattleWinInterfacePanel") || IsShown("BattleDefeatInterfacePanel"); }, 300s);
    EXPECT_TRUE(IsShown("BattleWinInterfacePanel"));
    const auto commands = server.Received<EncounterCommandRequest>();
    // The win goes through the server as a battle command: one of those received must hold a
    // SuicideCommand. Command may be empty, so it is tested before it is dereferenced.
    EXPECT_TRUE(std::ranges::any_of(commands, [](const EncounterCommandRequest& request) {
        return request.Command && std::holds_alternative<SuicideCommand>(*request.Command);
    }));
}

TEST_F(CheatsTest, TheBattlesLevelBadgeOpensThemToo) {
    Overrides.EnableCheats = true;
    StartBattle();

    LongPressAt(PointOn(Get("Level")));
    Step();
    EXPECT_TRUE(IsShown("CheatsInterface"));
    EXPECT_TRUE(IsInteractable("InstantVictoryButton"));
}

} // namespace
} // namespace client

/*
 * Opens the selected unit's panel in the middle of a battle, reads its title, health and the view
 * beside it, then closes it and checks that the turn can still be finished, so looking at a unit
 * costs nothing.
 */
#include "tests/screens/ScreensTest.h"

namespace client {
namespace {

using namespace testing;

using UnitInBattleTest = ScreensTest;

TEST_F(UnitInBattleTest, TheBattlesUnitPanelShowsTheSelectedUnitsScreenAndTheBattleGoesOn) {
    StartBattle();
    Tap("UnitInfoButton");
    Step(2);
    EXPECT_EQ(TextOf("UnitInterfacePanel/Title"), "Ranger");
    EXPECT_EQ(TextOf("HP/Value"), "50");
    EXPECT_TRUE(IsShown("UnitInterfacePanel/ExpBar"));
    EXPECT_TRUE(IsShown("MiniBattleView/AttackMarker"));
    SavePictures("unit-battle");

    Tap("UnitInterfacePanel/CloseButton");
    Step();
    EXPECT_FALSE(IsShown("UnitInterfacePanel"));
    EXPECT_FALSE(IsShown("MiniBattleView"));
    EXPECT_TRUE(IsInteractable("FinishTurnButton"));
}

} // namespace
} // namespace client

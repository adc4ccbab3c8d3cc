/*
 * Goes from the land to the world map and runs three of its buttons through one loop: each opens
 * its screen, and that screen's close button hides it again. The trace names the button in a
 * failure message.
 */
#include "tests/screens/ScreensTest.h"

namespace client {
namespace {

using MapHudTest = ScreensTest;

TEST_F(MapHudTest, EveryButtonOfTheWorldMapOpensItsScreenAndItsCloseButtonClosesIt) {
    Start();
    Tap("MapButton");
    WaitForScene("MapScene");

    const std::pair<const char*, const char*> buttons[] = {{"ArmyButton", "ArmyUnitPanel"},
                                                           {"QuestButton", "QuestsInterface"},
                                                           {"PreferencesButton", "PreferencesInterface"}};
    for (const auto& [button, screen] : buttons) {
        SCOPED_TRACE(button);
        Tap(button);
        Step(2);
        EXPECT_TRUE(IsShown(screen));
        Tap("CloseButton");
        Step();
        EXPECT_FALSE(IsShown(screen));
    }
    SavePictures("map-hud");
}

} // namespace
} // namespace client

#include "client/land/map/MapLevelManager.h"
#include "client/screens/army/ArmyUnitPanel.h"
#include "client/screens/preferences/PreferencesInterface.h"
#include "engine/scene/Scene.h"
#include "tests/land/LandTest.h"

namespace client {
namespace {

class HudTest : public LandTest {
protected:
    /// Taps the button, checks that the screen stands open over the scene and closes it again.
    template <class Screen>
    void ExpectOpens(Object& sceneObject, std::string_view button) {
        SCOPED_TRACE(button);
        Tap(button);
        Step(2);
        const Screen* screen = sceneObject.GetScene().Root().GetInChildren<Screen>();
        ASSERT_NE(screen, nullptr);
        Tap("CloseButton");
        Step(2);
        EXPECT_EQ(sceneObject.GetScene().Root().GetInChildren<Screen>(), nullptr);
    }

    void ExpectEachScreenOpens(Object& sceneObject) {
        ExpectOpens<ArmyUnitPanel>(sceneObject, "ArmyButton");
        ExpectOpens<PreferencesInterface>(sceneObject, "PreferencesButton");
    }
};

TEST_F(HudTest, TheArmyAndPreferencesButtonsOpenTheirScreensOnTheLandAndOnTheMap) {
    SignIn();
    ExpectEachScreenOpens(Driver().GetObject());

    Tap("MapButton");
    WaitForScene("MapScene");
    ExpectEachScreenOpens(Resolve<MapLevelManager>().GetObject());
}

TEST_F(HudTest, WithoutAGuildRecordTheChatButtonFollowsTheSwitchUntilAGuildChangeArrives) {
    server.Withholds = [](const IResponse& response) { return std::holds_alternative<GuildInfoResponse>(response); };
    SignIn();
    server.Withholds = nullptr;
    ASSERT_FALSE(Game().GuildInfo());
    ASSERT_TRUE(IsShown("ChatButton"));
    Tap("ChatButton");
    Step(2);
    EXPECT_TRUE(IsShown("ChatInterface"));
    PressBack();
    Step();

    server.Push(GuildInfoResponse{});
    EXPECT_FALSE(IsShown("ChatButton"));
    server.Push(GuildInfoResponse{MakeRef<GuildInfo>({.Id = Guid::NewGuid(), .Name = "Lamplighters"})});
    EXPECT_TRUE(IsShown("ChatButton"));
}

} // namespace
} // namespace client

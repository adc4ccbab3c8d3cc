/*
 * Presses the HUD's buttons as a player would and checks what opens, what hides and when the game
 * quits. The screens are looked up by type under the root of the current scene, so the same helper
 * serves the land and the map. The other tests bend what the server sends, by withholding, pushing
 * or rewriting responses, and watch how the chat button and the exit question react. Such hooks
 * are set before the sign-in or reconnect that they are meant for.
 */
#include "client/land/map/MapLevelManager.h"
#include "client/screens/army/ArmyUnitPanel.h"
#include "client/screens/preferences/PreferencesInterface.h"
#include "engine/platform/Application.h"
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
        // Searched from the root of the scene that the given object belongs to, so the caller has
        // to pass an object of the scene now open.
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
    // Resolved after the wait, as the manager belongs to the map scene.
    ExpectEachScreenOpens(Resolve<MapLevelManager>().GetObject());
}

TEST_F(HudTest, WithoutAGuildRecordTheChatButtonFollowsTheSwitchUntilAGuildChangeArrives) {
    server.Withholds = [](const IResponse& response) { return std::holds_alternative<GuildInfoResponse>(response); };
    SignIn();
    // Lifted once the sign-in is over, so that the filter cannot touch the guild responses pushed
    // below.
    server.Withholds = nullptr;
    ASSERT_FALSE(Game().GuildInfo());
    ASSERT_TRUE(IsShown("ChatButton"));
    Tap("ChatButton");
    Step(2);
    EXPECT_TRUE(IsShown("ChatInterface"));
    PressBack();
    Step();

    // A record that names no guild hides the button, which is different from having no record at
    // all, where the button is shown.
    server.Push(GuildInfoResponse{});
    EXPECT_FALSE(IsShown("ChatButton"));
    server.Push(GuildInfoResponse{MakeRef<GuildInfo>({.Id = Guid::NewGuid(), .Name = "Lamplighters"})});
    EXPECT_TRUE(IsShown("ChatButton"));
}

// Only the "Leave" button quits: every other end of the question, the game's own included, keeps the game running.
TEST_F(HudTest, TheExitQuestionQuitsOnlyWhenThePlayerChoosesToLeave) {
    // Kept for the end of the test, where the battle in progress has to point at an encounter that
    // the land really has.
    const Guid camp = Guid::NewGuid();
    server.EditProfile([&](EVCommon::Player& player) {
        player.Land->encounters.push_back({.id = camp, .type = "e_thieves", .pos = {5, 5}});
    });
    SignIn();
    const auto ask = [this] {
        PressBack();
        ASSERT_TRUE(IsShown("CancelButton"));
        // The names run against the effect: "CancelButton" carries "Leave" and quits, while
        // "OkButton" keeps playing. The label is checked so that the taps below are known to mean
        // this.
        ASSERT_EQ(TextOf("CancelButton"), "Leave");
    };
    const std::pair<const char*, std::function<void()>> keepPlaying[] = {
        {"keep playing", [this] { Tap("OkButton"); }},
        {"back key", [this] { PressBack(); }},
        {"beside the box", [this] { Tap("Backdrop"); }},
        {"close button", [this] { Tap("CloseButton"); }},
        {"a quest's dialogue",
         [this] {
             server.Push(QuestAcquireResponse{0, {.QuestId = "q_scouts"}});
             StepUntil([&] { return IsShown("DialogInterface"); });
             // The number of taps is bounded, so a dialogue that does not end fails the checks
             // below rather than hanging the test.
             for (int i = 0; i < 20 && IsShown("DialogInterface"); ++i) {
                 Tap("NextButton");
                 Step();
             }
         }},
    };
    for (const auto& [way, act] : keepPlaying) {
        SCOPED_TRACE(way);
        ask();
        act();
        Step(2);
        // Both are needed: the question has to be gone, and it must not have been answered with
        // leaving.
        EXPECT_FALSE(IsShown("CancelButton"));
        EXPECT_FALSE(Application::Current().IsQuitting());
    }

    ask();
    Tap("CancelButton");
    Step();
    EXPECT_TRUE(Application::Current().IsQuitting());

    // A reconnect that finds a battle in progress loads the battle over the land and its question.
    SignIn();
    // The question is left open on purpose, as the battle has to load over it.
    ask();
    server.Rewrite = [camp](std::vector<IResponse>& responses) {
        for (auto& response : responses) {
            auto* greeting = std::get_if<PlayerResponse>(&response);
            if (!greeting || !greeting->Player) continue;
            // The player is copied before it is changed, so the battle shows up in this answer
            // alone and not in the object that the response pointed to.
            auto player = MakeRef<EVCommon::Player>(*greeting->Player);
            player->CurrentEncounter = MakeRef<EncounterState>({.Id = camp});
            greeting->Player = player;
        }
    };
    // The rewrite has to be in place by now, because dropping the connection makes the client
    // reconnect and read a new greeting.
    server.Drop();
    WaitForScene("BattleScene");
    EXPECT_FALSE(Application::Current().IsQuitting());
}

} // namespace
} // namespace client

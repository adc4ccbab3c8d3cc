/*
 * Drives a launched client against a server from the test harness, from the first screen to the
 * land, a battle or back to the login. StartupTest covers what follows a connection: stored
 * tokens, reconnects, refused credentials and the configuration read on the way. SignInTest puts a
 * scripted HTTP server in place of the sign-in service and checks the requests and the handling of
 * bad answers. Tests tap objects by name and step or wait until a scene or object appears, then
 * compare the game's state with what the server recorded. Tokens, overrides and replaced
 * configuration have to be in place before Launch, which starts the client with them.
 */
#include "client/core/camera/CameraController.h"
#include "client/core/input/Renderer2DRaycaster.h"
#include "client/core/loading/SceneLoader.h"
#include "client/core/login/LoginInterface.h"
#include "client/core/network/NetworkManager.h"
#include "client/core/services/KnownPlayersCache.h"
#include "client/core/state/GameController.h"
#include "client/land/map/GlobalProducer.h"
#include "client/land/map/MapLevelManager.h"
#include "engine/drawing/Camera.h"
#include "engine/platform/Application.h"
#include "engine/signin/SignInServices.h"
#include "localserver/LocalServer.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/client/ClientTest.h"

#include <fmt/core.h>

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;
namespace fs = std::filesystem;

// Tests of the start as a whole, with an optional altered copy of the content that ReplaceConfig
// builds before Launch.
class StartupTest : public support::ClientTest {
protected:
    /// The built content, but for one configuration file.
    void ReplaceConfig(const std::string& name, std::optional<std::string_view> text) {
        Content = _content.Path();
        // Everything except Config is only linked, which is cheap. Config is a real copy because a
        // file inside it is removed and rewritten below; through a link to the folder that would
        // change the built content itself.
        for (const auto& entry : fs::directory_iterator(ContentFolder())) {
            if (entry.path().filename() != "Config") fs::create_symlink(entry, Content / entry.path().filename());
        }
        fs::copy(ContentFolder() / "Config", Content / "Config");
        // The removal comes first so that without a text the file is simply absent, while with one
        // it holds just the given text.
        fs::remove(Content / "Config" / name);
        if (text) _content.Write("Config/" + name, *text);
    }

    // Gives the key of the hint rather than the translated text, so comparisons do not depend on
    // the selected language.
    std::string Hint() const { return Game().SceneLoader().HintLocalized->String.Key(); }

private:
    // A member and not a local, because the client reads from this folder long after ReplaceConfig
    // has returned.
    TemporaryFolder _content;
};

TEST_F(StartupTest, ATapMakesAnAccountAndTheNextStartSkipsTheLogin) {
    Launch();
    SavePicture("login");
    Tap("RegisterButton");
    StepUntil([&] { return Hint() == "ui.loading.connecting"; });
    Step(1);
    SavePicture("loading");
    WaitForScene("LandScene");

    // ElementsAre with a single matcher also demands that there was exactly one handshake on the
    // way to the land.
    EXPECT_THAT(server.Handshakes, ElementsAre(FieldsAre("/", "Bearer " + Game().Token(), "")));
    EXPECT_EQ(Game().CurrentLand, Game().Player()->Land);
    EXPECT_EQ(Game().CurrentLandOwnerName, server.Profile().name);
    EXPECT_EQ(Resolve<KnownPlayersCache>().TryGet(server.PlayerId())->Name, server.Profile().name);
    EXPECT_THAT(server.Received<PingRequest>(), SizeIs(1));
    // The comparison is exact: a permission bit for the group or for others fails it just as a
    // missing owner bit does.
    EXPECT_EQ(fs::status(DataFolder.Path() / "preferences.json").permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    // This second start finds the preferences that the first one left in the same data folder, so
    // the land is reached without a tap.
    Launch();
    EXPECT_FALSE(IsShown("RegisterButton"));
    WaitForScene("LandScene");
    // One entry in the server's list shows that the second start came back to the first account
    // and made no other.
    EXPECT_THAT(server.Local().Players(), ElementsAre(Game().Player()->Id));
}

TEST_F(StartupTest, ASocialSignInLeadsBackToItsOwnAccount) {
    std::vector<Guid> players;
    for (const auto* button : {"LoginViaFacebook", "LoginViaGooglePlay", "LoginViaFacebook"}) {
        // Overwrites the token that the sign-in of the previous round left behind, so each round
        // has to go through its button.
        StoreToken("");
        Launch();
        Tap(button);
        WaitForScene("LandScene");
        players.push_back(Game().Player()->Id);
    }
    // The first entry must equal the third, both being Facebook sign-ins, and the second must
    // differ from the first. The third is left open because the first matcher has already compared
    // it.
    EXPECT_THAT(players, ElementsAre(players[2], Ne(players[0]), _));
}

TEST_F(StartupTest, TheOverlayWaitsForAServerThatIsNotThereAtFirst) {
    StoreToken(server.Token());
    // Stopped before Launch, so the very first connection attempt fails. The token stored above
    // keeps the login out of the way.
    server.Stop();
    Launch();
    Wait(10s);
    EXPECT_EQ(Hint(), "ui.loading.connecting");
    EXPECT_TRUE(IsShown("SceneLoader"));

    // Nothing is tapped after this, so the client must still be trying by itself when the server
    // appears.
    server.Start();
    WaitForScene("LandScene");
}

TEST_F(StartupTest, AReconnectBringsBothHeadersAndTheWaitingRequestsAndKeepsTheScene) {
    SignIn();
    const auto profile = Game().Player();
    // Clears what the sign-in sent, so the counts below cover only what arrives after the drop.
    server.ForgetRequests();
    LogLines.clear();

    server.Drop();
    // Sent while the connection is down. It must be kept and delivered after the reconnect instead
    // of being lost.
    Resolve<INetworkManager>().SendRequest(GuildSearchRequest{});
    // Together with the next wait this pins the delay before the retry: nothing may arrive after
    // 2.9 seconds, yet all of it must be there after 3.1.
    Wait(2900ms);
    EXPECT_THAT(server.Requests(), IsEmpty());

    Wait(200ms);
    // The third field is the session key of the profile held from before the drop, which is why
    // that profile was kept in a local.
    EXPECT_THAT(server.Handshakes.back(), FieldsAre("/", "Bearer " + server.Token(), profile->SessionKey.Text()));
    // An assertion rather than an expectation, because the next line indexes the first request.
    // The waiting search has to come first of the two.
    ASSERT_THAT(server.Requests(), SizeIs(2));
    EXPECT_TRUE(std::holds_alternative<GuildSearchRequest>(server.Requests()[0]));
    // Compares references, not contents: the reconnect must have brought a new player object.
    EXPECT_NE(Game().Player(), profile);
    // LogLines was cleared before the drop, so a scene load caused by the reconnect would show
    // here.
    EXPECT_THAT(LogLines, Each(Not(StartsWith("Loading scene"))));
}

TEST_F(StartupTest, TheLoadingSceneHoldsOnlyItsCameraAndTheLoginScreen) {
    Launch();
    StepUntil([&] { return IsShown("RegisterButton"); });
    // Ends the test if another scene is active, since the lookups below would then say nothing
    // about the loading scene.
    ASSERT_EQ(ActiveScene(), "LoadingScene");
    EXPECT_TRUE(TryResolve<Camera>());
    EXPECT_TRUE(TryResolve<LoginInterface>());
    EXPECT_FALSE(TryResolve<CameraController>());
    EXPECT_FALSE(TryResolve<Renderer2DRaycaster>());
}

TEST_F(StartupTest, RefusedCredentialsLeadBackToTheLoginAndOnToTheLandAgain) {
    SignIn();
    const IClientConfigProvider& config = Game().ConfigProvider();
    // Only the address is kept, to be compared at the end. It must not be dereferenced after the
    // second start, when the table it pointed to may be gone.
    const auto* firstLayouts = &config.BattleGridLayouts();
    server.Push(ErrorResponse{NetworkException::InvalidCredentials});
    WaitForScene("LoadingScene");
    EXPECT_EQ(Game().Token(), "");
    EXPECT_FALSE(Game().CurrentLand);

    // Longer than the roughly three seconds after which a dropped connection is retried, so an
    // unwanted retry after the refusal would add a second handshake.
    Wait(5s);
    EXPECT_THAT(server.Handshakes, SizeIs(1));

    Tap("RegisterButton");
    WaitForScene("LandScene");
    // Registering after the refusal makes a new account, the second in the server's list, instead
    // of returning to the first.
    EXPECT_EQ(Game().Player()->Id, server.Local().Players().at(1));
    // The second start-up read the configuration anew, the battle grids' shapes included.
    EXPECT_NE(&config.BattleGridLayouts(), firstLayouts);
}

TEST_F(StartupTest, ABattleResumedAtASignInLeadsToTheLandAndNotToWhereAnEarlierBattleBegan) {
    Launch();
    Tap("LoginViaFacebook");
    WaitForScene("LandScene");
    // Taps through whatever dialog is open. The limit of 20 keeps a dialog that never closes from
    // hanging the test, which then fails at a later step.
    for (int i = 0; i < 20 && IsShown("DialogInterface"); ++i) Tap("NextButton");
    Tap("MapButton");
    WaitForScene("MapScene");
    for (int i = 0; i < 20 && IsShown("DialogInterface"); ++i) Tap("NextButton");
    // The timber camp's guards, a battle entered from the world map.
    const Guid guarded = Guid::Parse("353c1707-a4a4-5825-92a4-a686caa4b230");
    const GlobalProducer& camp = **Resolve<MapLevelManager>().GlobalProducers.Find(guarded);
    // The camp is brought to the middle of the screen first, so the tap lands on it wherever the
    // map was scrolled to.
    DragToMiddle(Get("MapLevelManager/Background"), camp.GetObject().Position());
    Tap(camp.GetObject());
    Tap("StartButton");
    WaitForScene("BattleScene");

    // The refusal arrives in mid-battle. The battle is not left first, so the account still has it
    // when it signs in again.
    server.Push(ErrorResponse{NetworkException::InvalidCredentials});
    WaitForScene("LoadingScene");
    // The social button is needed here: it leads back to the same account, whereas registering
    // would make a new one without a battle.
    Tap("LoginViaFacebook");
    // The same account, with its battle still going on.
    WaitForScene("BattleScene");
    Tap("SurrenderButton");
    Tap("OkButton");
    StepUntil([&] { return IsShown("LeaveButton"); });
    Tap("LeaveButton");
    // The battle was entered from the map, but that was before the refusal. A parent scene
    // remembered across the sign-in would lead to MapScene here.
    WaitForScene("LandScene");
}

TEST_F(StartupTest, WhatFollowsTheRefusalOfTheCredentialsInItsMessageLeavesThePlayerAtTheLogin) {
    SignIn();
    const auto player = MakeRef<EVCommon::Player>(server.Profile());
    // Both responses travel in one message, so the profile is already there when the refusal is
    // handled. Acting on it would carry the player off to the land.
    server.PushTogether({ErrorResponse{NetworkException::InvalidCredentials},
                         PlayerResponse{.Player = player, .ServerTime = Game().CurrentServerTime()}});
    WaitForScene("LoadingScene");
    // Leaves time for a scene load that the profile might have set off, which the check right
    // after the first arrival would miss.
    Wait(5s);
    EXPECT_EQ(ActiveScene(), "LoadingScene");
    EXPECT_TRUE(IsShown("RegisterButton"));

    Tap("RegisterButton");
    WaitForScene("LandScene");
}

TEST_F(StartupTest, AStoredTokenThatTheServerDoesNotKnowEndsAtTheLogin) {
    StoreToken("from another server");
    Launch();
    // The button is awaited before the scene, because the start itself also passes through
    // LoadingScene and its name alone would not tell that the refusal has come.
    StepUntil([&] { return IsShown("RegisterButton"); });
    WaitForScene("LoadingScene");
    EXPECT_EQ(Game().Token(), "");
}

TEST_F(StartupTest, AnOutdatedSessionSignsOutOfGameServicesButKeepsTheToken) {
    Launch();
    Tap("LoginViaGooglePlay");
    WaitForScene("LandScene");
    // Checked before the push, since otherwise the comparison after it could hold without any
    // signing out.
    ASSERT_NE(Resolve<IGameServicesSignIn>().ServerAuthCode(), "");

    // No step follows, so the sign-out and the loss of the session key have to be complete when
    // Push returns. The token outlives both.
    server.Push(ErrorResponse{NetworkException::SessionOutdated});
    EXPECT_EQ(Resolve<IGameServicesSignIn>().ServerAuthCode(), "");
    EXPECT_FALSE(Game().Player()->SessionKey.has_value());
    EXPECT_NE(Game().Token(), "");
}

TEST_F(StartupTest, AMalformedConfigurationEndsTheStartWithItsFileAndPlace) {
    // The text is well-formed JSON with a word as the value of one field, so reading gets as far
    // as a unit and a field that the message can name.
    ReplaceConfig("Units.json", R"({"u_ranger": {"healTime": "soon"}})");
    StoreToken(server.Token());
    Launch();
    Wait(2s);

    const auto namesThePlace = AllOf(HasSubstr("Config/Units.json"), HasSubstr("u_ranger"), HasSubstr("healTime"));
    // Exactly one problem is expected, and the same matcher is used for the log, so both must name
    // the file, the unit and the field.
    EXPECT_THAT(TakeProblems(), ElementsAre(namesThePlace));
    EXPECT_THAT(LogLines, Contains(namesThePlace));
    // A token was stored and the server is running, so only the failed configuration can have kept
    // the client from connecting.
    EXPECT_THAT(server.Handshakes, IsEmpty());
    EXPECT_FALSE(IsShown("SceneLoader"));
}

TEST_F(StartupTest, AMissingConfigurationLeavesOnlyItsOwnTableAbsent) {
    ReplaceConfig("Dungeons.json", std::nullopt);
    Overrides.EnableCheats = true;
    StoreToken(server.Token());
    // With no server to answer, the start goes no further than connecting. The configuration has
    // to finish loading without a connection.
    server.Stop();
    Launch();
    StepUntil([&] { return Game().IsConfigsLoaded.IsDone(); });

    const auto& config = Game().ConfigProvider();
    EXPECT_FALSE(config.DungeonPrototypes());
    EXPECT_TRUE(config.QuestPrototypes());
    // The override set before Launch must show in the settings that were read, even though a
    // neighbouring file is absent.
    EXPECT_TRUE(config.GlobalProjectSettings().Features.IsCheatsEnabled);
    // A missing file reads as empty text, which is no problem to report.
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

TEST_F(StartupTest, TheBackKeyQuitsFromTheLogin) {
    Launch();
    PressBack();
    EXPECT_TRUE(Application::Current().IsQuitting());
}

// Points the client at a scripted sign-in service, so a test decides what bytes come back, or that
// none do.
class SignInTest : public support::ClientTest {
protected:
    SignInTest() {
        auth.Listen();
        Overrides.AuthServer = auth.Address("http");
    }

    // Gives the scripted server its turn through the harness's hook and passes on the result of
    // its Poll.
    bool PollPeer() override { return auth.Poll(); }

    ScriptedServer auth;
};

TEST_F(SignInTest, EachButtonAsksBelowTheServersPathAndOnlyASocialOneShowsACredential) {
    *Overrides.AuthServer += "api/";
    Launch();
    for (const auto* button : {"RegisterButton", "LoginViaFacebook", "LoginViaGooglePlay"}) {
        Tap(button);
        // No answer is scripted, so the request stays open until this jump carries the clock past
        // its time-out. Each round must end before the next button is tapped.
        Skip(100s);
        EXPECT_TRUE(IsInteractable(button)) << "a time-out ends the flow quietly";
    }

    // The line break in the pattern makes sure that nothing follows the hexadecimal credential on
    // its header line.
    const auto bearer = ContainsRegex("Authorization: Bearer [0-9a-f]+\r\n");
    // The blank after each path pins its end. The base ending in "api/" and the button's
    // "auth/create" must give "/api/auth/create" and nothing longer.
    EXPECT_THAT(auth.Requests, ElementsAre(AllOf(StartsWith("GET /api/auth/create "), Not(HasSubstr("Authorization"))),
                                           AllOf(StartsWith("GET /api/auth/facebook "), bearer),
                                           AllOf(StartsWith("GET /api/auth/google-play "), bearer)));
}

TEST_F(SignInTest, ABadAnswerStoresNothingAndGivesTheButtonBack) {
    Launch();
    // The three cases are a refusal, a success whose body holds a line break and so cannot serve
    // as a header value, and a redirect, which must not count as a success.
    for (const auto& [status, body] : {std::pair{401, "no"}, {200, "forged\r\nX: 1"}, {302, "elsewhere"}}) {
        Tap("LoginViaFacebook");
        // Lets the request go out. While it is open only the tapped button is locked.
        Step();
        EXPECT_FALSE(IsInteractable("LoginViaFacebook"));
        EXPECT_TRUE(IsInteractable("RegisterButton"));

        // The answer has no Content-Length, so its body ends only when the connection closes. That
        // is why Drop must follow before the client is stepped.
        auth.SendRaw(fmt::format("HTTP/1.1 {} X\r\n\r\n{}", status, body));
        auth.Drop();
        Step();
        // The message must not repeat the body of the answer. Taking the problems in every round
        // also means that each answer reports exactly one.
        EXPECT_THAT(TakeProblems(), ElementsAre(AllOf(HasSubstr("Signing in failed"), Not(HasSubstr("forged")))));
        EXPECT_EQ(Game().Token(), "");
        EXPECT_TRUE(IsInteractable("LoginViaFacebook"));
    }
}

TEST_F(SignInTest, AProviderThatGivesUpEndsTheFlowQuietly) {
    Overrides.AuthServer = "https://example.invalid/";
    Launch();
    Tap("LoginViaFacebook");
    Tap("LoginViaGooglePlay");
    // Asks for both lines in any order among others, so each of the two flows must have logged its
    // own ending.
    EXPECT_THAT(LogLines, IsSupersetOf({"User cancelled login", "Socials: failed to authenticate."}));
    EXPECT_TRUE(IsInteractable("LoginViaGooglePlay"));
}

} // namespace
} // namespace client

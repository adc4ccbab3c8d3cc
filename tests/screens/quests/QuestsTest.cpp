/*
 * Plays the quest screens as a player would, against a local server: it taps through dialogues,
 * fills a task row and follows the go-to button to encounters, buildings and the build menu. A
 * go-to test starts the game, reads the opening dialogue away, opens the quest list, taps
 * GoToButton and then steps the virtual clock until the outcome shows. Edits to the server's
 * profile come before Start, so that the client loads them. The outcome is read from
 * SelectionTracker or from the menu, and the requests that the server received tell whether the
 * player's land was asked for on the way.
 */
#include "client/core/kit/Kit.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/services/QuestManager.h"
#include "client/core/state/GameController.h"
#include "client/core/state/IPlayerContextExtension.h"
#include "client/core/widgets/CatalogImage.h"
#include "client/land/buildmenu/BuildMenuRootPanel.h"
#include "client/land/constructions/Construction.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/selection/SelectionTracker.h"
#include "client/screens/dialogs/DialogController.h"
#include "client/screens/dialogs/DialogInterface.h"
#include "client/screens/quests/QuestTaskItem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/layout/Box.h"
#include "engine/ui/lists/ScrollList.h"
#include "localserver/LocalServer.h"
#include "rules/player/Player.h"
#include "tests/screens/ScreensTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class QuestsTest : public ScreensTest {
protected:
    /// Taps through the dialogue on show, and gives the names of its speakers.
    std::vector<std::string> ReadDialogue() {
        // Without a dialogue on show the list stays empty, so tests also call this just to clear
        // the way to the HUD.
        std::vector<std::string> speakers;
        // The bound of 20 lines ends the loop if a dialogue does not close, and the test then
        // fails on what it expects instead of hanging.
        for (int i = 0; i < 20 && IsShown("DialogInterface"); ++i) {
            // The name has to be read before the tap, which may close the dialogue; TextOf throws
            // for what is not shown.
            speakers.push_back(TextOf("DialogInterface/Title"));
            Tap("NextButton");
            Step();
        }
        return speakers;
    }

    /// The panel and its bubble are mirrored for a speaker on the right, so that the portrait stands on that side.
    void ExpectSpeakerOn(Vec2 scale) const {
        const Object& panel = Get("DialogInterface");
        EXPECT_EQ(panel.LocalScale(), scale);
        EXPECT_EQ(Get("DialogInterface/Bubble").LocalScale(), scale);
        // The scales alone would not prove where things stand, so the middles of the two boxes are
        // compared on the screen as well: a negative x scale must put the portrait to the right of
        // the bubble, a positive one must not.
        const float portrait = Get("DialogInterface/Actor").Require<ui::Box>().ScreenRect().Center().x;
        const float bubble = Get("DialogInterface/Bubble").Require<ui::Box>().ScreenRect().Center().x;
        EXPECT_EQ(portrait > bubble, scale.x < 0);
    }
};

// The dialogue has three lines, spoken from the left, the right and the left again, so the third
// tap on NextButton closes it. The replay from the quest list must close the list and give the
// same three speakers from the first line on.
TEST_F(QuestsTest, AQuestsDialogueIsPlayedLineByLineAndCanBeHeardAgain) {
    Start(true);
    ASSERT_TRUE(IsShown("DialogInterface"));
    SavePictures("dialog-left");
    Tap("NextButton");
    Step();
    SavePictures("dialog-right");
    EXPECT_EQ(TextOf("DialogInterface/Title"), "Engineer Pell");
    ExpectSpeakerOn(DialogInterface::RightScale);
    // Checked while the panel is mirrored, so that the flipped layout is the one held to the
    // screen's edges and to the smallest touch size.
    ExpectFitsScreen(Get("DialogInterface"), kit::TouchSize);
    Tap("NextButton");
    Step();
    ExpectSpeakerOn(DialogInterface::LeftScale);
    Tap("NextButton");
    Step();
    EXPECT_FALSE(IsShown("DialogInterface"));

    Tap("QuestButton");
    Step(2);
    EXPECT_THAT(TextOf("QuestsView"), HasSubstr("0 / 1"));
    ExpectNoBareParchment("QuestsInterface", {"GoToButton"});
    SavePictures("quests");
    Tap("ReplayQuestButton");
    Step();
    EXPECT_FALSE(IsShown("QuestsInterface"));
    EXPECT_THAT(ReadDialogue(), ElementsAre("Captain Marlow", "Engineer Pell", "Captain Marlow"));
}

// Back hides the dialogue but keeps the controller's place: after one tap on NextButton the
// position is 1, and it is still 1 with nothing on show. Queuing another sequence brings the
// dialogue back, and the speakers then read cover all that is left to play.
TEST_F(QuestsTest, TheBackKeyPausesADialogueThatGoesOnWithTheNextOne) {
    Start(true);
    Tap("NextButton");
    Step();
    PressBack();
    Step();
    EXPECT_FALSE(IsShown("DialogInterface"));
    EXPECT_EQ(Resolve<DialogController>().Position(), 1);

    Resolve<QuestManager>().EnqueueQuestDialogSequence("q_camp", QuestManager::EDialogSequenceType::DialogOnStart);
    Step();
    EXPECT_THAT(ReadDialogue(), ElementsAre("Captain Marlow", "Engineer Pell", "Engineer Pell"));
}

TEST_F(QuestsTest, ASpeakerWithoutAPortraitIsShownWithoutOne) {
    Start();
    auto& quests = Resolve<QuestManager>();
    // The sequence goes straight into the manager's queue, past its own enqueuing method, so the
    // change has to be raised by hand for the dialogue to open.
    quests.DialogSequences.push(MakeRef<DialogSequence>(
        DialogSequence{{MakeRef<DialogFragment>(DialogFragment{"stranger", "quest.scouts.start.1"})}}));
    quests.DialogSequencesChanged.Raise();
    Step(2);
    EXPECT_TRUE(IsShown("DialogInterface"));
    const auto* portrait = Get("DialogInterface/Actor").GetInChildren<CatalogImage>();
    // The image component is switched off while its object stays in the tree, which is why the
    // portrait can still be found here.
    EXPECT_FALSE(portrait->GetObject().Require<engine::ui::Image>().IsEnabled());
    // Taking the problems also empties the harness's list. Each holds for an empty list too, so
    // this allows complaints about the stranger without demanding one, and fails on a complaint
    // about anything else.
    EXPECT_THAT(TakeProblems(), Each(HasSubstr("stranger")));
}

TEST_F(QuestsTest, ATaskRowShowsABuildingsOrAUnitsIconAsItIsFilled) {
    Start(true);
    ReadDialogue();
    Tap("QuestButton");
    Step(2);
    // Filled as the list fills it: an icon loaded later would leave the image empty here.
    auto& row = Get("QuestsView/Tasks").GetInChildren<QuestTaskItem>()->GetObject().Require<QuestTaskItem>();
    const auto& icon = row.Icon->GetObject().Require<engine::ui::Image>();
    auto building = MakeRef<ConstructionUpgradedQuestTask>();
    building->ConstructionId = "b_hq";
    auto unit = MakeRef<UnitTrainedQuestTask>();
    unit->UnitId = "u_ranger";
    auto unknown = MakeRef<UnitTrainedQuestTask>();
    unknown->UnitId = "u_nobody";
    // One row is loaded three times with no frame between. The unknown unit comes last on purpose:
    // an icon left over from the ranger would show there, where the image must be off and its
    // sprite null.
    for (const auto& [task, isShown] : std::vector<std::pair<EVCommon::Ref<const AbstractQuestTask>, bool>>{
             {building, true}, {unit, true}, {unknown, false}}) {
        row.Load(task, 0);
        EXPECT_EQ(icon.IsEnabled(), isShown);
        EXPECT_EQ(icon.GetSprite() != nullptr, isShown);
    }
    EXPECT_THAT(TakeProblems(), Each(HasSubstr("u_nobody")));
}

TEST_F(QuestsTest, AGoToOnSomeoneElsesLandLeadsHomeFirstAndActsThere) {
    Start(true);
    ReadDialogue();

    // The new account is the last in the server's list of players, so back() gives its id, and
    // that id also names its land.
    server.Local().CreateAccount();
    const Guid neighbourId = server.Local().Players().back();
    Resolve<INetworkManager>().SendRequest(LandRequest{.Id = neighbourId});
    // The profile names the new land before its scene needs to be there, so the land and the scene
    // are awaited one after the other.
    StepUntil([&] { return Game().Player()->CurrentLandId == neighbourId; });
    WaitForScene("LandScene");
    // The rest proves nothing if the visit did not happen, hence an assertion that ends the test.
    ASSERT_FALSE(IPlayerContextExtension::IsCurrentLandOwner(Game()));

    Tap("QuestButton");
    Step(2);
    // The visit itself sent a LandRequest. Forgetting it leaves just the requests that the go-to
    // causes for the check below.
    server.ForgetRequests();
    Tap("GoToButton");
    EXPECT_FALSE(IsShown("QuestsInterface"));
    StepUntil([&] {
        // This runs on every frame of the way home, so the tracker is asked only while LandScene
        // is the active scene.
        const auto* selected = ActiveScene() == "LandScene" ? Resolve<SelectionTracker>().CurrentSelected() : nullptr;
        return selected != nullptr;
    });
    EXPECT_TRUE(IPlayerContextExtension::IsCurrentLandOwner(Game()));
    // Exactly one request, and for the player's own id: the go-to went home once and did not ask
    // for the neighbour's land again.
    EXPECT_THAT(server.Received<LandRequest>(), ElementsAre(Field(&LandRequest::Id, server.PlayerId())));
    EXPECT_NE(dynamic_cast<Encounter*>(Resolve<SelectionTracker>().CurrentSelected()), nullptr);
}

TEST_F(QuestsTest, AGoToAnEncounterOnTheWorldMapLoadsTheMapAndSelectsIt) {
    const Guid roadblock = Guid::Parse("ed745c36-c22b-56b6-946f-95c27f0489ed");
    server.SkipAllQuests();
    // With the other quests skipped, q_road is the one whose GoToButton is tapped. It starts with
    // the value 1 recorded for task 0 and for task 1, and from there its go-to leads to the world
    // map.
    server.EditProfile([](Player& profile) {
        profile.Quests->push_back({.QuestId = "q_road", .TaskValue = {{0, 1}, {1, 1}}, .IsActive = true});
    });
    Start(true);
    ReadDialogue();

    Tap("QuestButton");
    Step(2);
    Tap("GoToButton");
    EXPECT_FALSE(IsShown("QuestsInterface"));
    // The row and the land go away while the go-to is on its way; it goes on in the map's scene.
    WaitForScene("MapScene");
    StepUntil([&] { return Resolve<SelectionTracker>().CurrentSelected() != nullptr; });
    const auto* encounter = dynamic_cast<Encounter*>(Resolve<SelectionTracker>().CurrentSelected());
    // The cast gives null for a selection of another type, so this has to hold before the id is
    // read.
    ASSERT_NE(encounter, nullptr);
    // The id is compared because selecting some other encounter on the map would pass the cast as
    // well.
    EXPECT_EQ(encounter->Id, roadblock);
}

TEST_F(QuestsTest, AGoToOnTheWorldMapAfterAVisitLoadsTheMapAnew) {
    server.SkipAllQuests();
    server.EditProfile([](Player& profile) {
        profile.Quests->push_back({.QuestId = "q_road", .TaskValue = {{0, 1}, {1, 1}}, .IsActive = true});
    });
    Start(true);
    ReadDialogue();
    server.Local().CreateAccount();
    const Guid neighbourId = server.Local().Players().back();
    Resolve<INetworkManager>().SendRequest(LandRequest{.Id = neighbourId});
    StepUntil([&] { return Game().Player()->CurrentLandId == neighbourId; });
    WaitForScene("LandScene");
    // The first go-to leads from the neighbour's land onto the map; the second loads it anew.
    Tap("QuestButton");
    Step(2);
    Tap("GoToButton");
    WaitForScene("MapScene");
    StepUntil([&] { return Resolve<SelectionTracker>().CurrentSelected() != nullptr; });
    // Being on the map does not bring the player home: the neighbour's land is still the current
    // one, and that is the state from which the second go-to starts.
    ASSERT_FALSE(IPlayerContextExtension::IsCurrentLandOwner(Game()));
    // Both maps bear the name MapScene, so a wait for the name alone would be met at once by the
    // first. The scene itself is remembered to tell them apart.
    const Handle<Scene> first = World::Current().ActiveScene();

    Tap("QuestButton");
    Step(2);
    Tap("GoToButton");
    StepUntil([&] { return World::Current().ActiveScene() != first.Get() && ActiveScene() == "MapScene"; });
    // The selection is awaited again, since the one found earlier belonged to the first map.
    StepUntil([&] { return Resolve<SelectionTracker>().CurrentSelected() != nullptr; });
    EXPECT_NE(dynamic_cast<Encounter*>(Resolve<SelectionTracker>().CurrentSelected()), nullptr);
}

TEST_F(QuestsTest, AGoToABuildingFromTheWorldMapLeadsHomeAndShowsIt) {
    server.SkipAllQuests();
    server.EditProfile([](Player& profile) { profile.Quests->push_back({.QuestId = "q_hall", .IsActive = true}); });
    Start(true);
    ReadDialogue();
    Tap("MapButton");
    WaitForScene("MapScene");
    ASSERT_EQ(ActiveScene(), "MapScene");

    Tap("QuestButton");
    Step(2);
    // Cleared after the trip to the map, so that the count below covers the go-to alone.
    server.ForgetRequests();
    Tap("GoToButton");
    EXPECT_FALSE(IsShown("QuestsInterface"));
    WaitForScene("LandScene");
    ASSERT_EQ(ActiveScene(), "LandScene");
    StepUntil([&] { return Resolve<SelectionTracker>().CurrentSelected() != nullptr; });
    // The land that is current is the player's own: the scene is loaded without asking the server.
    EXPECT_THAT(server.Received<LandRequest>(), IsEmpty());
    const auto* building = dynamic_cast<Construction*>(Resolve<SelectionTracker>().CurrentSelected());
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->Type, "b_hq");
}

// Each round visits the neighbour again and breaks the way home differently: by an error that
// answers the request for the land, or by a lost connection. In both cases the go-to must be given
// up, so that nothing is selected once the player does get home.
TEST_F(QuestsTest, AGoToFromSomeoneElsesLandEndsWhenTheWayHomeIsRefusedOrLost) {
    Start(true);
    ReadDialogue();
    server.Local().CreateAccount();
    const Guid neighbourId = server.Local().Players().back();

    for (const bool isRefused : {true, false}) {
        SCOPED_TRACE(isRefused ? "refused" : "lost");
        Resolve<INetworkManager>().SendRequest(LandRequest{.Id = neighbourId});
        StepUntil([&] { return Game().Player()->CurrentLandId == neighbourId; });
        WaitForScene("LandScene");

        Tap("QuestButton");
        Step(2);
        // While the server is paused the request for the land stays unanswered, so the error or
        // the drop reaches the client first.
        server.IsPaused = true;
        Tap("GoToButton");
        if (isRefused) {
            server.Push(ErrorResponse{NetworkException::LandNotExist});
        } else {
            server.Drop();
        }
        server.IsPaused = false;
        // Time for a late answer or a new connection. Either may leave the player at home or still
        // abroad, and the branch below covers both.
        Wait(4s);
        // The player goes home, by the server's late answer or by the HUD; the go-to given up on does not act there.
        if (!IPlayerContextExtension::IsCurrentLandOwner(Game())) {
            StepUntil([&] { return IsInteractable("LandButton"); });
            Tap("LandButton");
            StepUntil([&] { return IPlayerContextExtension::IsCurrentLandOwner(Game()); });
        }
        WaitForScene("LandScene");
        // A go-to that was still pending would have these two seconds on the home land to select
        // its target.
        Wait(2s);
        EXPECT_EQ(Resolve<SelectionTracker>().CurrentSelected(), nullptr);
    }
}

// The counterpart of the test before: these codes concern constructions and guilds, not the land,
// so the client must not take them for the answer to its LandRequest. The pause makes each error
// arrive ahead of the real answer.
TEST_F(QuestsTest, AGoToFromSomeoneElsesLandOutlastsAnErrorThatAnswersAnotherRequest) {
    Start(true);
    ReadDialogue();
    server.Local().CreateAccount();
    const Guid neighbourId = server.Local().Players().back();

    for (const auto code : {NetworkException::CreateConstructionFail, NetworkException::ConstructionNotExist,
                            NetworkException::GuildAlreadyExist}) {
        SCOPED_TRACE(static_cast<int>(code));
        Resolve<INetworkManager>().SendRequest(LandRequest{.Id = neighbourId});
        StepUntil([&] { return Game().Player()->CurrentLandId == neighbourId; });
        WaitForScene("LandScene");

        Tap("QuestButton");
        Step(2);
        server.IsPaused = true;
        Tap("GoToButton");
        server.Push(ErrorResponse{code});
        server.IsPaused = false;
        // The way home is still on its way: the go-to acts there when it arrives.
        StepUntil([&] {
            return ActiveScene() == "LandScene" && IPlayerContextExtension::IsCurrentLandOwner(Game()) &&
                   Resolve<SelectionTracker>().CurrentSelected() != nullptr;
        });
        EXPECT_NE(dynamic_cast<Encounter*>(Resolve<SelectionTracker>().CurrentSelected()), nullptr);
        // Cleared so that a selection left from this round cannot stand in for the next one's.
        Resolve<SelectionTracker>().Select(nullptr);
    }
}

TEST_F(QuestsTest, AGoToANewBuildingOpensTheBuildMenuOnItsTabAtItsRow) {
    server.SkipAllQuests();
    server.EditProfile([](Player& profile) { profile.Quests->push_back({.QuestId = "q_bell", .IsActive = true}); });
    Start(true);
    ReadDialogue();
    Tap("QuestButton");
    Step(2);
    Tap("GoToButton");
    // The menu opens and scrolls to its row over several frames, so its final state is read after
    // two seconds of them.
    Wait(2s);
    ASSERT_TRUE(IsShown("BuildMenuRootPanel"));

    // The bell is the garden's fourth: its tab is switched on as a tap would, and the others off.
    auto& menu = Resolve<BuildMenuRootPanel>();
    const auto tabs = Get("CategoryTabs").Children();
    ASSERT_EQ(tabs.size(), 3u);
    // Every tab is checked, not only the one wanted: index 2 must be on and 0 and 1 off, in step
    // with the menu's own category number.
    for (std::size_t i = 0; i < tabs.size(); ++i) EXPECT_EQ(tabs[i]->Get<CategoryTab>()->Toggle->IsOn(), i == 2);
    EXPECT_EQ(menu.CurrentBuildMenuCategory, 2);
    // Rows count from 0, so the fourth building is row 3. A null row would mean that the list does
    // not show it.
    ASSERT_NE(menu.ScrollView->RowOf(3), nullptr);
    EXPECT_THAT(TextOf(*menu.ScrollView->RowOf(3)), HasSubstr("Founders’ Bell"));
}

} // namespace
} // namespace client

/*
 * Plays the world map as a signed-in player would: opens it, drags and zooms it, taps entrances,
 * producers and bubbles, then checks both what is on screen and which requests reached the server.
 * The usual opening is SignIn, a tap on MapButton and WaitForScene, and map objects are resolved
 * after that because they belong to the scene. Progress or content that the client must find at
 * sign-in is prepared before SignIn. Later changes are pushed through the server, and Step, Settle
 * or StepUntil gives the client frames to act on them.
 */
#include "client/core/assets/ResourceManager.h"
#include "client/core/camera/CameraController.h"
#include "client/core/modal/UIManagerBase.h"
#include "client/land/bubbles/FloatingBubbleView.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/entrances/DummyObject.h"
#include "client/land/entrances/Entrances.h"
#include "client/land/map/GlobalProducer.h"
#include "client/land/map/MapLevelManager.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/clips/ClipPlayer.h"
#include "engine/clips/TransformClipPlayer.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Scene.h"
#include "rules/config/EncounterPrototype.h"
#include "rules/config/GlobalMapComposition.h"
#include "rules/config/IConfigProvider.h"
#include "rules/player/Player.h"
#include "rules/player/PlayerDeltaUpdate.h"
#include "tests/land/LandTest.h"

namespace client {
namespace {

using namespace testing;

class MapTest : public LandTest {};

// Own land, friend's land and home are all the same LandScene, so the scene's name cannot tell
// them apart. Each arrival is therefore also checked by who owns the land.
TEST_F(MapTest, TheMapShowsTheLandsAndLeadsToAFriendAndHome) {
    SignIn();
    Tap("MapButton");
    WaitForScene("MapScene");
    auto& map = Resolve<MapLevelManager>();
    const auto entrances = map.GetObject().GetScene().Root().Find("MapLevelManager/LandEntrances")->Children();
    // Asserted rather than expected, because entrances[1] is read below and would lie past the end
    // with a single entrance.
    ASSERT_GE(entrances.size(), 2u);
    SavePicture("map");

    // The first after the player's own is the first friend's.
    const auto& friendLand = entrances[1]->Require<LandEntrance>();
    EXPECT_EQ(friendLand.Item().Id, Game().Player()->Friends.OrEmpty().at(0));
    // Brings the entrance to the middle of the screen by dragging the ground, so that the tap is
    // aimed at a spot in view.
    DragToMiddle(Get("MapLevelManager/Background"), friendLand.GetObject().Position());
    Tap(friendLand.GetObject());
    WaitForScene("LandScene");
    EXPECT_FALSE(Game().IsCurrentLandOwner());
    EXPECT_TRUE(IsShown("LandButton"));

    // From a friend's land this button leads to the player's own. The scene waited for has the
    // same name as the one being left, and the owner check is what proves the change.
    Tap("LandButton");
    WaitForScene("LandScene");
    EXPECT_TRUE(Game().IsCurrentLandOwner());
    Tap("MapButton");
    WaitForScene("MapScene");
    Tap("HomeButton");
    WaitForScene("LandScene");
    EXPECT_TRUE(Game().IsCurrentLandOwner());
}

// Runs wheel, drag, pinch and tap one after another on the same map, so each part measures against
// values read just before its own gesture and not against the opening view.
TEST_F(MapTest, TheMapPansUnderTheFingerZoomsAndATapOnItClearsTheSelection) {
    SignIn();
    Tap("MapButton");
    WaitForScene("MapScene");
    const Object& ground = Get("MapLevelManager/Background");
    const Object& home =
        *Resolve<MapLevelManager>().GetObject().GetScene().Root().Find("MapLevelManager/LandEntrances")->Children()[0];
    // Both lambdas read the camera anew at each call. A smaller orthographic size shows less of
    // the world, so zooming in is checked with less-than and zooming out with greater-than.
    const auto size = [&] { return Resolve<CameraController>().GetCamera().OrthographicSize; };
    const auto homeOnScreen = [&] { return ScreenPointOf(home.Position()); };
    SavePicture("map_before_gestures");

    // The wheel zooms in around the pointer, which keeps the same point of the map under it.
    const float wide = size();
    const Vec2 pointer = PointOn(ground);
    // The world point is noted before the scroll. Projected back to the screen afterwards, it must
    // lie within 2 pixels of the pointer, which fails if the zoom is centred anywhere else.
    const Vec2 underPointer = Resolve<CameraController>().ScreenToWorldPoint(pointer);
    Scroll(pointer, 10);
    EXPECT_LT(size(), wide);
    EXPECT_NEAR(glm::distance(ScreenPointOf(underPointer), pointer), 0, 2);

    // Once the press has become a drag, the map goes with the finger.
    const Vec2 from = PointOn(ground);
    FingerDown(from);
    // This first 40 pixels turn the press into a drag. The reference position is read only after
    // it, so whatever part of the way is used up in recognising the drag does not count.
    MoveFinger(from + Vec2(-40, 0));
    const Vec2 before = homeOnScreen();
    // From the reference on, the finger goes from -40 to -340 across and from 0 to -80 vertically.
    // That is 300 and 80 pixels, the two shifts expected of the home entrance.
    MoveFinger(from + Vec2(-200, -40));
    MoveFinger(from + Vec2(-340, -80));
    // Lifted exactly where the last move ended, so the release itself adds no distance.
    FingerUp(from + Vec2(-340, -80));
    EXPECT_NEAR(homeOnScreen().x, before.x - 300, 2);
    EXPECT_NEAR(homeOnScreen().y, before.y - 80, 2);
    SavePicture("map_after_drag");

    // Fingers apart zoom in, together zoom out.
    const float zoomed = size();
    // The two numbers are the finger distance at the start and at the end: 200 to 500 spreads the
    // fingers, 600 to 200 below closes them.
    Pinch(PointOn(ground), 200, 500);
    EXPECT_LT(size(), zoomed);
    // The second pinch is compared with the size the first one left, not with the size before
    // both, so it need not undo the first in full.
    const float closer = size();
    Pinch(PointOn(ground), 600, 200);
    EXPECT_GT(size(), closer);

    // A tap on the bare map lets go of a guarded producer and closes its pop-up.
    GlobalProducer& producer =
        **Resolve<MapLevelManager>().GlobalProducers.Find(Guid::Parse("353c1707-a4a4-5825-92a4-a686caa4b230"));
    DragToMiddle(ground, producer.GetObject().Position());
    Tap(producer.GetObject());
    // The pop-up must really be open here, or the check that it is gone after the tap would pass
    // without proving anything.
    ASSERT_TRUE(IsShown("StartButton"));
    TapAt(PointOn(ground));
    EXPECT_FALSE(IsShown("StartButton"));
    // The hidden button alone would not show a selection still held or a modal still on the stack,
    // so both are checked too.
    EXPECT_EQ(Resolve<SelectionTracker>().CurrentSelected(), nullptr);
    EXPECT_TRUE(Resolve<UIManagerBase>().ModalStack().empty());
}

// The button is blocked while its request is under way and has to open again on either failure: an
// error in answer, or a connection that breaks before any answer. Otherwise the player would be
// stuck on the map.
TEST_F(MapTest, TheWayHomeOpensAgainWhenTheRequestIsRefusedOrLost) {
    SignIn();
    Tap("MapButton");
    WaitForScene("MapScene");
    // With the server paused the tap gets no answer of its own, which keeps the client waiting
    // long enough to look at the blocked button.
    server.IsPaused = true;
    Tap("HomeButton");
    EXPECT_FALSE(IsInteractable("HomeButton"));
    server.Push(ErrorResponse{NetworkException::LandNotExist});
    EXPECT_TRUE(IsInteractable("HomeButton"));

    Tap("HomeButton");
    EXPECT_FALSE(IsInteractable("HomeButton"));
    // The second failure brings no response at all. The pause is lifted so that the client can
    // reach the server again, and since that takes an unknown number of frames, the test steps
    // until the button opens.
    server.Drop();
    server.IsPaused = false;
    StepUntil([&] { return IsInteractable("HomeButton"); });
    EXPECT_EQ(ActiveScene(), "MapScene");
    // An open button could still lead nowhere, so the last tap goes all the way home.
    Tap("HomeButton");
    WaitForScene("LandScene");
}

// Follows two producers side by side: the beaten one offers a bubble with goods, the guarded one a
// pop-up with a battle. Each tap must send exactly the request that fits.
TEST_F(MapTest, AGuardedProducerOffersItsBattleAndABeatenOneItsGoods) {
    // The timber camp and the iron pit of the configuration.
    const Guid guarded = Guid::Parse("353c1707-a4a4-5825-92a4-a686caa4b230");
    const Guid beaten = Guid::Parse("031e14df-b780-51a9-aa4d-1aa6538ad4ad");
    // Done before SignIn, so the profile the client receives already has the defenders beaten two
    // hours ago and goods gathered since.
    BeatProducer(beaten, std::chrono::hours(2));
    SignIn();
    Tap("MapButton");
    WaitForScene("MapScene");
    auto& map = Resolve<MapLevelManager>();
    Step(2);
    SavePicture("map_producers");

    GlobalProducer& beatenProducer = **map.GlobalProducers.Find(beaten);
    EXPECT_TRUE(beatenProducer.IsEncounterKilled());
    auto& bubbles = Bubbles();
    // Bubbles are looked up by the object that provides them, here the producer itself.
    FloatingBubbleView* bubble = bubbles.ViewOf(&beatenProducer);
    ASSERT_TRUE(bubble);
    // The view is centred on the bubble and not on its producer, because the bubble is what gets
    // tapped next.
    DragToMiddle(Get("MapLevelManager/Background"), bubble->GetObject().Position());
    Tap(bubble->GetObject());
    Settle();
    Step(2);
    // ElementsAre demands one request and no more, so a tap that collected twice would fail here
    // as well.
    EXPECT_THAT(server.Received<GlobalProducerCollectRequest>(),
                ElementsAre(Field(&GlobalProducerCollectRequest::ProducerId, beaten)));
    EXPECT_THAT(ShownTexts(), Contains(StartsWith("+")));
    // A tap on it shows its name plate, and one on the bare map takes the plate away.
    Tap(beatenProducer.GetObject());
    ASSERT_TRUE(IsShown("ConstructionTitle"));
    TapAt(PointOn(Get("MapLevelManager/Background")));
    EXPECT_FALSE(IsShown("ConstructionTitle"));

    GlobalProducer& guardedProducer = **map.GlobalProducers.Find(guarded);
    EXPECT_FALSE(guardedProducer.IsEncounterKilled());
    DragToMiddle(Get("MapLevelManager/Background"), guardedProducer.GetObject().Position());
    Tap(guardedProducer.GetObject());
    ASSERT_TRUE(IsShown("StartButton"));
    SavePicture("map_defenders");
    Tap("StartButton");
    Settle();
    // The battle is asked for under the producer's own id, which serves as the encounter's id in
    // the request.
    EXPECT_THAT(server.Received<EncounterEnterRequest>(), ElementsAre(Field(&EncounterEnterRequest::Id, guarded)));
}

// An icon's own picture arrives later than the object that shows it. The default stands in for it
// meanwhile and must be replaced without any action of the player.
TEST_F(MapTest, EncounterIconsShowTheDefaultOneUntilTheirOwnHasLoaded) {
    // Gives the sprite at the place where encounter icons are kept, so the checks below compare
    // sprites by identity and not by name.
    const auto iconNamed = [](std::string_view icon) {
        return Assets::Current().Find<Sprite>(ResourceManager::LocateEncounterIcon(icon));
    };
    SignIn();
    const auto [spawned, spawning] = RandomEncounterSpawned();
    server.Push(spawning);
    // Stops at the first frame in which the encounter exists. The default icon is still up then,
    // and the single Step further down is enough to bring the encounter's own.
    StepUntil([&] { return Driver().Encounters.Find(spawned.Id()) != nullptr; });
    const Encounter& encounter = **Driver().Encounters.Find(spawned.Id());
    const Sprite* own = iconNamed(encounter.Prototype->icon);
    ASSERT_TRUE(own);
    // If the encounter's own icon were the default one, the checks before and after the load would
    // both hold without anything having been replaced.
    ASSERT_NE(own, iconNamed("default"));
    EXPECT_EQ(encounter.Icon->Renderer().GetSprite(), iconNamed("default"));
    Step();
    EXPECT_EQ(encounter.Icon->Renderer().GetSprite(), own);

    // The defenders of the world map's producers are signed the same way.
    Tap("MapButton");
    WaitForScene("MapScene");
    int guarded = 0;
    for (const auto& [id, producer] : Resolve<MapLevelManager>().GlobalProducers) {
        // Leaves out empty entries, producers already beaten, whose renderer shows no defenders,
        // and those without a renderer.
        if (!producer || producer->IsEncounterKilled() || !producer->MainRenderer) continue;
        ++guarded;
        const auto* icon = producer->MainRenderer->GetObject().Get<EncounterIcon>();
        ASSERT_TRUE(icon);
        EXPECT_NE(icon->Renderer().GetSprite(), iconNamed("default"));
        EXPECT_TRUE(icon->GetObject().Get<CircleCollider>());
    }
    // Without this count the test would pass if the loop had skipped every producer.
    EXPECT_GT(guarded, 0);
}

TEST_F(MapTest, DefendersThatCannotBeFoughtShowNoIconToTap) {
    // The timber camp's defenders are of no known encounter, and the iron pit's both want a headquarters of rank 9.
    EditContent("Config/GlobalMap.json", [](std::string& map) {
        // Each pair replaces one exact piece of the configuration's text. The timber camp gets an
        // unknown encounter type. For the iron pit, the condition of rank 4 is raised to 9, and
        // the encounter without conditions is given one of rank 9, so neither of its two can be
        // chosen.
        for (const auto& [from, to] : {std::pair<std::string, std::string>{R"({ "t": "e_poachers", "con": [] })",
                                                                           R"({ "t": "e_nowhere", "con": [] })"},
                                       {R"("con": "b_hq", "l": 4)", R"("con": "b_hq", "l": 9)"},
                                       {R"({ "t": "e_diggers", "con": [] })",
                                        R"({ "t": "e_diggers", "con": [{ "type": 1, "con": "b_hq", "l": 9 }] })"}}) {
            // Finds the first match only, and the spelling must agree to the space. If the
            // configuration's text changes, the assertion names the missing piece instead of
            // letting the test run on unedited content.
            const std::size_t at = map.find(from);
            ASSERT_NE(at, std::string::npos) << from;
            map.replace(at, from.size(), to);
        }
    });
    SignIn();
    Tap("MapButton");
    WaitForScene("MapScene");
    auto& map = Resolve<MapLevelManager>();
    for (const char* id : {"353c1707-a4a4-5825-92a4-a686caa4b230", "031e14df-b780-51a9-aa4d-1aa6538ad4ad"}) {
        SCOPED_TRACE(id);
        const auto* producer = map.GlobalProducers.Find(Guid::Parse(id));
        ASSERT_TRUE(producer && *producer);
        // Not beaten and yet without an encounter to fight: this third state, between guarded and
        // working, is what the test is about.
        EXPECT_FALSE((*producer)->IsEncounterKilled());
        EXPECT_FALSE((*producer)->GetEncounterPrototype());
        EXPECT_EQ((*producer)->GetObject().Find("DefendersIcon"), nullptr);

        // A tap where it stands opens no pop-up of defenders, and nothing asks for a battle.
        const Vec3 place = (*producer)->GetObject().Position();
        DragToMiddle(Get("MapLevelManager/Background"), place);
        // The screen point is worked out after the drag, since dragging the map moves it.
        TapAt(ScreenPointOf(place));
        Settle();
        Step(2);
        EXPECT_FALSE(IsShown("StartButton"));
        EXPECT_THAT(server.Received<EncounterEnterRequest>(), IsEmpty());
    }
}

// The producer object stays the same throughout while MainRenderer changes over between the
// defenders' icon and the producer's figure. The test keeps pointers to both visuals and compares
// addresses to see that they are reused and not built again.
TEST_F(MapTest, DefendersBeatenWhileTheMapIsShownLeaveAProducerThatWorksAndIsSelectedByATap) {
    const Guid camp = Guid::Parse("353c1707-a4a4-5825-92a4-a686caa4b230");
    SignIn();
    Tap("MapButton");
    WaitForScene("MapScene");
    GlobalProducer& producer = **Resolve<MapLevelManager>().GlobalProducers.Find(camp);
    ASSERT_FALSE(producer.IsEncounterKilled());
    const Object* icon = producer.GetObject().Find("DefendersIcon");
    ASSERT_TRUE(icon);

    // A kill time in the delta means beaten. The later delta for the same producer leaves it out,
    // which means guarded again.
    server.Push(PlayerDeltaUpdateResponse{
        .Data = {.GlobalProducersChanged = {{camp, {.StartedAt = Now(), .EncounterKilledAt = Now()}}}}});
    Step(2);
    ASSERT_TRUE(producer.IsEncounterKilled());
    EXPECT_FALSE(icon->IsActiveInHierarchy());
    ASSERT_TRUE(producer.MainRenderer);
    Object& visual = producer.MainRenderer->GetObject();
    // The icon is switched off once the defenders are beaten, and that would hide everything
    // beneath it. The figure therefore has to stand outside the icon's branch.
    EXPECT_FALSE(visual.IsWithin(*icon));
    EXPECT_EQ(producer.MainRenderer->GetSortingLayer().Name(), GlobalProducer::SortingLayer);
    const auto* figure = visual.Get<ClipPlayer>();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->CurrentSequence().Name, "work");
    EXPECT_TRUE(figure->IsPlaying());

    // A tap selects it with a pulse of what is shown, and shows its name plate.
    DragToMiddle(Get("MapLevelManager/Background"), producer.GetObject().Position());
    Tap(visual);
    EXPECT_EQ(Resolve<SelectionTracker>().CurrentSelected(), &producer);
    // The pulse has a player of its own on the same object, apart from the ClipPlayer that runs
    // the work sequence.
    const auto* pulse = visual.Get<TransformClipPlayer>();
    ASSERT_TRUE(pulse);
    EXPECT_TRUE(pulse->IsPlaying());
    EXPECT_TRUE(IsShown("ConstructionTitle"));
    EXPECT_FALSE(IsShown("StartButton"));
    SavePicture("map_defenders_beaten_meanwhile");

    // The defenders come back while the map is shown, and are beaten once more: the same visual stands, and a tap
    // pulses it again.
    Tap(Get("MapLevelManager/Background"));
    // Only the start time is sent, so the producer goes back to guarded and the same icon object
    // must be switched on again.
    server.Push(PlayerDeltaUpdateResponse{.Data = {.GlobalProducersChanged = {{camp, {.StartedAt = Now()}}}}});
    Step(2);
    ASSERT_FALSE(producer.IsEncounterKilled());
    EXPECT_TRUE(icon->IsActiveInHierarchy());
    EXPECT_EQ(&producer.MainRenderer->GetObject(), icon);
    server.Push(PlayerDeltaUpdateResponse{
        .Data = {.GlobalProducersChanged = {{camp, {.StartedAt = Now(), .EncounterKilledAt = Now()}}}}});
    Step(2);
    ASSERT_TRUE(producer.IsEncounterKilled());
    EXPECT_EQ(&producer.MainRenderer->GetObject(), &visual);
    // Lets the pulse of the first tap run out. If it were still playing, the check after the next
    // tap could not tell a new pulse from the old one.
    Wait(std::chrono::seconds(2));
    ASSERT_FALSE(pulse->IsPlaying());
    Tap(visual);
    EXPECT_EQ(Resolve<SelectionTracker>().CurrentSelected(), &producer);
    EXPECT_TRUE(pulse->IsPlaying());
}

TEST_F(MapTest, AFullProducerGoesBackToWorkOnceItsGoodsAreCollected) {
    // The iron pit's storage holds six hours.
    const Guid pit = Guid::Parse("031e14df-b780-51a9-aa4d-1aa6538ad4ad");
    // Six hours is exactly what the storage holds, so the producer signs in full and idle. With
    // the two hours used for the same pit in the battle test it would still be working.
    BeatProducer(pit, std::chrono::hours(6));
    SignIn();
    Tap("MapButton");
    WaitForScene("MapScene");
    Step(2);
    GlobalProducer& producer = **Resolve<MapLevelManager>().GlobalProducers.Find(pit);
    ASSERT_TRUE(producer.IsFulfilled());
    // The same player is watched before and after collecting, so the change from idle to work must
    // happen on the figure already shown.
    const auto* figure = producer.MainRenderer->GetObject().Get<ClipPlayer>();
    ASSERT_TRUE(figure);
    EXPECT_EQ(figure->CurrentSequence().Name, "idle");

    FloatingBubbleView* bubble = Bubbles().ViewOf(&producer);
    ASSERT_TRUE(bubble);
    Tap(bubble->GetObject());
    Settle();
    Step(2);
    // The goods have to be asked for exactly once before the sequence is looked at, which ties the
    // return to work to the collecting.
    ASSERT_THAT(server.Received<GlobalProducerCollectRequest>(), SizeIs(1));
    EXPECT_EQ(figure->CurrentSequence().Name, "work");
    EXPECT_TRUE(figure->IsPlaying());
}

// Creates two decorations, one from a path with no look of its own and one from a path that has
// one, and compares the name of the child each ends up with.
TEST_F(MapTest, TheDecorationFactoryPlacesOneOnItsCellWithTheDefaultLookForAPathWithout) {
    SignIn();
    Tap("MapButton");
    WaitForScene("MapScene");
    auto& factory = Resolve<DummyObject::Factory>();
    DummyObject& plain = factory.Create("Decorations/nowhere", {44, 22});
    DummyObject& home = factory.Create("LandEntrance/home", {40, 22});
    Step();

    AbstractGrid& grid = Resolve<MapLevelManager>().Grid();
    EXPECT_EQ(plain.GridPosition(), (Vector2i{44, 22}));
    // Only x and y are compared; the depth is left out.
    EXPECT_EQ(Vec2(plain.GetObject().Position()), Vec2(grid.GridPointToWorldPoint({44, 22}, Anchor::Default)));
    // Answers with a look's name only if there is exactly one child. None or several give a text
    // that matches no look, so the comparison fails with a readable reason.
    const auto lookOf = [](const DummyObject& dummy) {
        const auto looks = dummy.GetObject().Children();
        return looks.size() == 1 ? looks[0]->Name : std::string("no single look");
    };
    // If the two looks had the same name, the checks below could not tell the default from the
    // home one.
    ASSERT_NE(ResourceManager::LoadLandEntrance("default")->Name, ResourceManager::LoadLandEntrance("home")->Name);
    EXPECT_EQ(lookOf(plain), ResourceManager::LoadLandEntrance("default")->Name);
    EXPECT_EQ(lookOf(home), ResourceManager::LoadLandEntrance("home")->Name);

    // A tap on one is taken and does nothing.
    server.ForgetRequests();
    Tap(home.GetObject());
    Settle();
    EXPECT_THAT(server.Requests(), IsEmpty());
}

TEST_F(MapTest, AProfileWithoutALandLeavesTheGuardedProducersOffAndTheMapStands) {
    SignIn();
    // A new Player is made from the server's profile, so the land is taken out of this one and the
    // server's own keeps its land.
    auto player = MakeRef<EVCommon::Player>(server.Profile());
    player->Land = nullptr;
    server.Push(PlayerResponse{.Player = player, .ServerTime = Game().CurrentServerTime()});
    // Goes to the map through the game itself, without relying on a button of the land scene.
    Game().LoadScene(GameController::SceneMap);
    WaitForScene("MapScene");

    EXPECT_THAT(LogLines, Contains(HasSubstr("is left off the map")));
    EXPECT_TRUE(IsShown("HomeButton"));
    // The land's own screens cannot take such a profile either, and say so.
    EXPECT_THAT(TakeProblems(), Each(HasSubstr("A needed record is absent")));
}

// Checks the key against an ordinary window and against the defenders' pop-up, which must both
// stay open, and against the map, which must not be left.
TEST_F(MapTest, TheBackKeyDoesNothingOnTheMap) {
    SignIn();
    Tap("MapButton");
    WaitForScene("MapScene");
    Tap("PreferencesButton");
    Step(2);
    ASSERT_TRUE(IsShown("PreferencesInterface"));
    PressBack();
    Step(2);
    EXPECT_TRUE(IsShown("PreferencesInterface"));
    // The window is closed by its own button, so the second half starts from the bare map.
    Tap("PreferencesInterface/CloseButton");
    EXPECT_FALSE(IsShown("PreferencesInterface"));

    GlobalProducer& producer =
        **Resolve<MapLevelManager>().GlobalProducers.Find(Guid::Parse("353c1707-a4a4-5825-92a4-a686caa4b230"));
    DragToMiddle(Get("MapLevelManager/Background"), producer.GetObject().Position());
    Tap(producer.GetObject());
    ASSERT_TRUE(IsShown("StartButton"));
    PressBack();
    EXPECT_TRUE(IsShown("StartButton"));
    EXPECT_EQ(ActiveScene(), "MapScene");
}

} // namespace
} // namespace client

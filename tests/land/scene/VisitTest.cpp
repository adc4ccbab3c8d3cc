/*
 * Plays the land scene on the player's own land and in a dungeon: clearing zones, visiting, going
 * home, and tapping encounters and bubbles. Targets are brought to the middle by LookAt and then
 * tapped, and the requests the server received show whether the tap counted. Where a waiting state
 * matters, the server is paused, answers are pushed or the connection is dropped by hand, and then
 * the pause is lifted.
 */
#include "client/land/bubbles/FloatingBubbleView.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/entrances/Entrances.h"
#include "engine/assets/TiledMap.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/drawing/Renderer.h"
#include "engine/drawing/Sorting.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "rules/player/Player.h"
#include "tests/land/LandTest.h"

namespace client {
namespace {

using namespace testing;

class VisitTest : public LandTest {
protected:
    // Moves the view by dragging the land, as a finger would, so anything that breaks dragging
    // also breaks the tests that use it.
    void LookAt(const Object& object) { DragToMiddle(Driver().GetObject(), object.Position()); }

    /// By a tap on its entrance on the own land.
    void SignInAndVisitTheQuarry() {
        SignIn();
        Object& dungeon = Get("LandLevelManager/d_quarry");
        LookAt(dungeon);
        Tap(dungeon);
        // The dungeon opens in the same scene as the own land. Tests that depend on having left
        // check the owner as well.
        WaitForScene("LandScene");
    }
};

TEST_F(VisitTest, TheOwnerClearsABlockedZone) {
    SignIn();
    Object& blocker = Get("ZoneBlocker");
    LookAt(blocker);
    SavePicture("zone_blocker");
    Tap(blocker);
    Settle();
    Step();
    EXPECT_THAT(server.Received<ZoneBlockerRemoveRequest>(), SizeIs(1));
    EXPECT_FALSE(IsShown("ZoneBlocker"));
}

// The blocker must be gone not only from the screen but also from the land the client holds, since
// that is what the scene is rebuilt from after a battle.
TEST_F(VisitTest, AClearedZoneStaysClearedWhenThePlayerComesBackFromABattle) {
    SignIn();
    Object& blocker = Get("ZoneBlocker");
    LookAt(blocker);
    // The position is copied because the blocker does not outlast its clearing, and the spot is
    // tapped again at the end.
    const Vec2 place(blocker.Position());
    Tap(blocker);
    Settle();
    Step();
    ASSERT_THAT(server.Received<ZoneBlockerRemoveRequest>(), SizeIs(1));
    ASSERT_FALSE(IsShown("ZoneBlocker"));

    // A battle begun and given up, from which the land is built again as the game holds it.
    const auto& [id, arena] = *Driver().Encounters.begin();
    LookAt(arena->GetObject());
    Tap(arena->GetObject());
    Tap("StartButton");
    WaitForScene("BattleScene");
    Tap("SurrenderButton");
    Step();
    Tap("OkButton");
    // Giving up is followed by the battle's closing steps, so the leave button gets up to 60
    // seconds to appear.
    StepUntil([&] { return IsShown("LeaveButton"); }, std::chrono::seconds(60));
    Tap("LeaveButton");
    WaitForScene("LandScene");

    EXPECT_FALSE(IsShown("ZoneBlocker"));
    server.ForgetRequests();
    DragToMiddle(Driver().GetObject(), place);
    // Taps the bare spot where the blocker stood. A collider left behind would show itself by
    // sending a second removal.
    TapAt(ScreenPointOf(place));
    Settle();
    Step();
    EXPECT_THAT(server.Received<ZoneBlockerRemoveRequest>(), IsEmpty());
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

// Messages that arrive between the opening of the scene and the end of its building must not put
// objects into the ground's layer, where they would be drawn beneath it.
TEST_F(VisitTest, WhatTheServerPlacesWhileTheLandIsBuiltStandsOverTheGround) {
    // No bubble but the one of the sawmill whose goods the server says are waiting while the land is built.
    RestartProduction();
    SignIn();
    const Guid sawmillId = Building("b_sawmill").Id;
    Tap("MapButton");
    WaitForScene("MapScene");
    Tap("HomeButton");
    // Stops as soon as the scene is active, which is earlier than WaitForScene would return. The
    // assertion below confirms that the map is still loading, without which the test would miss
    // its moment.
    StepUntil([&] { return ActiveScene() == "LandScene"; });
    ASSERT_FALSE(Driver().IsMapLoaded);
    const auto [spawned, spawning] = RandomEncounterSpawned();
    const auto built =
        MakeRef<LandCompositionItem>({.id = Guid::NewGuid(), .type = "b_cottage", .pos = {2, 12}, .level = 1});
    // Sent together so that all three arrive within the same stretch of loading: an encounter, a
    // new building and a sawmill whose production began two hours ago.
    server.PushTogether({spawning, CreateConstructionResponse{.LandCompositionItem = built},
                         ConstructionPartialUpdateResponse{
                             .ConstructionId = sawmillId,
                             .ProducerConfig = MakeRef<ProducerConfig>({.StartedAt = Now() - std::chrono::hours(2)})}});
    WaitForScene("LandScene");
    Step(5);

    ASSERT_TRUE(Driver().Encounters.Find(spawned.Id()));
    ASSERT_TRUE(Driver().Constructions.Find(built->id));
    // The ground takes the layer that lies under everything else, and nothing that stands on it does.
    const Object& ground = Driver().AttachedMap->GetObject();
    int onGround = 0;
    int standing = 0;
    Driver().GetObject().ForEachInChildren<Renderer>([&](const Renderer& renderer) {
        const bool isGround = renderer.GetObject().IsWithin(ground);
        ++(isGround ? onGround : standing);
        // An equality of two conditions, so it fails both for ground outside its layer and for
        // anything else inside it.
        EXPECT_EQ(renderer.GetSortingLayer().Name() == LandLevelManager::LandSortingLayer, isGround)
            << renderer.GetObject().Path();
    });
    // Both counts must be above zero, or the loop would have compared only one kind, or nothing.
    EXPECT_GT(onGround, 0);
    EXPECT_GT(standing, 0);

    // Drawn over the buildings, the bubble takes the tap.
    const FloatingBubbleView* bubble = Bubbles().ViewOf(Building("b_sawmill").FloatingBubbleProvider());
    ASSERT_TRUE(bubble);
    LookAt(bubble->GetObject());
    Tap(bubble->GetObject());
    Settle();
    Step(2);
    EXPECT_THAT(server.Received<ConstructionResourceCollectRequest>(),
                ElementsAre(Field(&ConstructionResourceCollectRequest::ConstructionId, sawmillId)));
}

TEST_F(VisitTest, AZoneIsOneCellStretchedByItsSizeAboutItsPlaceAndTakesTapsThere) {
    SignIn();
    const LandZoneBlockerItem zone = Game().CurrentLand->ZoneBlockers.OrEmpty().at(0);
    // The numbers below are worked out for this size, so another size in the content stops the
    // test here.
    ASSERT_EQ(zone.Size, Vector2i(4, 4));
    Object& blocker = Get("ZoneBlocker");
    const Vec2 place(Driver().Grid().GridPointToWorldPoint(zone.Pos, Anchor::Default));
    // One cell is 256 wide and 128 high, so 4 by 4 cells give 1024 by 512 around the place. The
    // diamond thus reaches 256 above and 256 below it.
    EXPECT_EQ(blocker.Require<MeshRenderer>().GetBounds(), Bounds::FromCenter(place, {4 * 256, 4 * 128}));
    EXPECT_EQ(blocker.Require<PolygonCollider>().GetBounds(), Bounds::FromCenter(place, {4 * 256, 4 * 128}));
    LookAt(blocker);
    SavePicture("zone_blocker_placed");

    // Above its top corner, where the zone's cells would reach if its place were their bottom corner: nothing.
    TapAt(ScreenPointOf(place + Vec2(0, 400)));
    Settle();
    EXPECT_THAT(server.Received<ZoneBlockerRemoveRequest>(), IsEmpty());
    // Below its place, inside the diamond.
    TapAt(ScreenPointOf(place + Vec2(0, -200)));
    Settle();
    Step();
    EXPECT_THAT(server.Received<ZoneBlockerRemoveRequest>(),
                ElementsAre(Field(&ZoneBlockerRemoveRequest::Id, zone.Id)));
}

TEST_F(VisitTest, ADungeonEntranceIsDrawnAsOneGroupAmongTheDungeons) {
    SignIn();
    const Object& dungeon = Get("LandLevelManager/d_quarry");
    const auto* group = dungeon.Get<engine::SortingGroup>();
    ASSERT_TRUE(group);
    EXPECT_EQ(group->GetSortingLayer().Name(), "Dungeons");
    EXPECT_EQ(group->SortingOrder(), 0);
    const engine::DrawOrder icon = dungeon.Find("icon")->Require<Renderer>().GetDrawOrder();
    // The icon's outer place is that of the group, so the entrance is sorted against its
    // surroundings as a whole and its parts only among themselves.
    EXPECT_EQ(icon.Outer, group->GetPlace());
}

TEST_F(VisitTest, ADungeonIsVisitedAndTheHomeButtonLeadsBack) {
    SignInAndVisitTheQuarry();
    EXPECT_FALSE(Game().IsCurrentLandOwner());
    // The entrance stands on the own land, so its absence shows that the land was really
    // exchanged.
    EXPECT_FALSE(IsShown("LandLevelManager/d_quarry"));
    EXPECT_TRUE(Driver().IsMapLoaded);
    SavePicture("dungeon");

    // Nothing here is the player's to clear.
    if (Object* blocker = Find("ZoneBlocker")) {
        // Reached only if this dungeon has a blocker; a visitor's tap on it must send nothing.
        LookAt(*blocker);
        Tap(*blocker);
        EXPECT_THAT(server.Received<ZoneBlockerRemoveRequest>(), IsEmpty());
    }

    Tap("LandButton");
    WaitForScene("LandScene");
    EXPECT_TRUE(Game().IsCurrentLandOwner());
    EXPECT_TRUE(IsShown("BuildButton"));
}

TEST_F(VisitTest, TheHomeButtonOpensAgainWhenTheRequestIsRefusedOrLost) {
    SignInAndVisitTheQuarry();
    ASSERT_FALSE(Game().IsCurrentLandOwner());

    server.IsPaused = true;
    Tap("LandButton");
    EXPECT_FALSE(IsInteractable("LandButton"));
    // The first failure is a refusal that fits the request for a land, so the button opens on it.
    server.Push(ErrorResponse{NetworkException::LandNotExist});
    EXPECT_TRUE(IsInteractable("LandButton"));

    Tap("LandButton");
    // The second failure is a broken connection. No answer comes, and the button opens again some
    // frames after the pause is lifted.
    server.Drop();
    server.IsPaused = false;
    StepUntil([&] { return IsInteractable("LandButton"); });
    Tap("LandButton");
    WaitForScene("LandScene");
    EXPECT_TRUE(Game().IsCurrentLandOwner());
}

// Only an error that concerns the way home may open the button. If any error did, a second tap
// could send the request again while the first is still waiting.
TEST_F(VisitTest, AnErrorThatAnswersAnotherRequestLeavesTheHomeButtonPressed) {
    SignInAndVisitTheQuarry();
    ASSERT_FALSE(Game().IsCurrentLandOwner());
    // Visiting the dungeon came before, so earlier requests are forgotten and the count at the end
    // covers the way home alone.
    server.ForgetRequests();

    server.IsPaused = true;
    Tap("LandButton");
    // Say, for a building that went away before a collect reached it.
    server.Push(ErrorResponse{NetworkException::ConstructionNotExist});
    EXPECT_FALSE(IsInteractable("LandButton"));
    // Tapped again while blocked. The single LandRequest counted below shows that this tap sent
    // nothing.
    Tap("LandButton");
    server.IsPaused = false;
    WaitForScene("LandScene");
    EXPECT_TRUE(Game().IsCurrentLandOwner());
    EXPECT_THAT(server.Received<LandRequest>(), SizeIs(1));
}

TEST_F(VisitTest, AnEncounterOffersItsBattleOnce) {
    SignIn();
    const auto& [id, arena] = *Driver().Encounters.begin();
    LookAt(arena->GetObject());
    Tap(arena->GetObject());
    ASSERT_TRUE(IsShown("StartButton"));
    // The icon gives way to the pop-up while that is open.
    EXPECT_FALSE(arena->Icon->GetObject().IsActiveSelf());
    SavePicture("encounter");

    // The pause leaves the button time to be seen blocked, which is what keeps the battle from
    // being asked for twice.
    server.IsPaused = true;
    Tap("StartButton");
    EXPECT_FALSE(IsInteractable("StartButton"));
    server.IsPaused = false;
    Settle();
    EXPECT_THAT(server.Received<EncounterEnterRequest>(), ElementsAre(Field(&EncounterEnterRequest::Id, id)));
}

TEST_F(VisitTest, TheBackKeyClosesTheEncounterPopupFirst) {
    SignIn();
    const auto& [id, arena] = *Driver().Encounters.begin();
    LookAt(arena->GetObject());
    Tap(arena->Icon->GetObject());
    ASSERT_TRUE(IsShown("StartButton"));
    PressBack();
    EXPECT_FALSE(IsShown("StartButton"));
    // The pop-up is already closed, so this second press must leave the encounter's icon in place
    // and bring up no CancelButton.
    PressBack();
    EXPECT_TRUE(arena->Icon->GetObject().IsActiveSelf());
    EXPECT_FALSE(IsShown("CancelButton"));
}

} // namespace
} // namespace client

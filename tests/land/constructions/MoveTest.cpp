/*
 * Takes buildings through move mode by taps, long presses, drags and the Back key, and checks both
 * the screen and the requests that reach the server. The mode is entered by MoveButton or a long
 * press and left by ButtonOK, which sends the new place, or by ButtonCancel or Back, which do not.
 * Most tests restart production before the sign-in, so that no waiting goods take the tap meant
 * for a building; the test of the other buildings' taps leaves them waiting on purpose. The rest
 * cover buildings that may not be moved: one that cannot be selected, one under upgrade and those
 * on a friend's land.
 */
#include "client/land/aspects/Upgradable.h"
#include "client/land/bubbles/FloatingBubbleView.h"
#include "client/land/grid/LandGrid.h"
#include "client/land/move/MoveInterfacePanel.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/input/EventSystem.h"
#include "engine/input/Input.h"
#include "engine/platform/Application.h"
#include "tests/land/LandTest.h"

#include <cmath>
#include <limits>
#include <optional>

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class MoveTest : public LandTest {
protected:
    /// Signed in with the goods running, by a long press on the first cottage.
    Construction& LongPressTheCottage() {
        // The profile has to be edited before the sign-in, so that the client loads a land whose
        // goods are still being made and the press lands on the cottage, not on a bubble.
        RestartProduction();
        SignIn();
        Construction& cottage = Building("b_cottage");
        LongPressAt(PointOn(cottage.GetObject()));
        return cottage;
    }
};

TEST_F(MoveTest, TheArrowsFollowABuildingAtTheEdgeOfTheGrid) {
    RestartProduction();
    SignIn();
    Construction& cottage = Building("b_cottage");
    Tap(cottage.GetObject());
    Tap("MoveButton");
    ASSERT_TRUE(Driver().IsMoveMode);
    // The smallest int on both axes. A neighbouring cell reckoned downwards in int, such as Min -
    // 1, would overflow, so this is the hardest position for the arrows' arithmetic.
    constexpr int Min = std::numeric_limits<int>::min();
    cottage.SetGridPosition({Min, Min});
    auto& indicators = Get("MoveIndicators").Require<MoveIndicators>();
    indicators.ApplyToConstruction(cottage);
    const Vec3 arrow = indicators.BottomLeft->Position();
    // Where the arrow stands does not matter here, only that its coordinates are neither infinite
    // nor NaN.
    EXPECT_TRUE(std::isfinite(arrow.x) && std::isfinite(arrow.y));
}

TEST_F(MoveTest, ABuildingIsMovedToAFreePlaceAndTheServerKeepsItThere) {
    RestartProduction();
    SignIn();
    Construction& cottage = Building("b_cottage");
    const Vector2i home = cottage.GridPosition();
    Tap(cottage.GetObject());
    EXPECT_TRUE(IsShown("ConstructionTitle"));
    SavePicture("selected");
    Tap("MoveButton");
    ASSERT_TRUE(Driver().IsMoveMode);
    EXPECT_FALSE(IsShown("BuildButton"));

    // Onto the headquarters first: the place is taken.
    DragBuilding(cottage, Building("b_hq").GridPosition());
    EXPECT_GT(Driver().CollisionCellCount(), 0u);
    EXPECT_FALSE(IsInteractable("ButtonOK"));
    SavePicture("move_blocked");

    // The search starts from where the last drag left the cottage, over the headquarters, and not
    // from its home: it tries the places 2 to 11 cells further along y.
    const Vector2i place = FreePlaceFor(cottage);
    DragBuilding(cottage, place);
    EXPECT_EQ(cottage.GridPosition(), place);
    EXPECT_EQ(Driver().CollisionCellCount(), 0u);
    SavePicture("move_free");
    Tap("ButtonOK");
    Settle();
    Step();

    // Exactly one request, with the final place: neither the drag onto the headquarters nor the
    // one to the free place sends anything before OK.
    EXPECT_THAT(server.Received<ConstructionMoveRequest>(),
                ElementsAre(AllOf(Field(&ConstructionMoveRequest::ConstructionId, cottage.Id),
                                  Field(&ConstructionMoveRequest::Position, place))));
    EXPECT_FALSE(Driver().IsMoveMode);
    EXPECT_TRUE(IsShown("BuildButton"));
    EXPECT_EQ(cottage.GridPosition(), place);
    // Were the free place the old home, the checks above would hold for a building that had not
    // moved.
    EXPECT_NE(place, home);
}

TEST_F(MoveTest, TheBackKeyCancelsAMoveAndThenStepsBackThroughTheScreensAsItIsLetGo) {
    Construction& cottage = LongPressTheCottage();
    const Vector2i home = cottage.GridPosition();
    ASSERT_TRUE(Driver().IsMoveMode);
    DragBuilding(cottage, FreePlaceFor(cottage));

    // Each press of Back undoes one layer: the first ends the move but keeps the cottage selected,
    // the next deselects it, the third asks about leaving and the fourth closes that question.
    PressBack();
    EXPECT_FALSE(Driver().IsMoveMode);
    EXPECT_EQ(cottage.GridPosition(), home);
    EXPECT_THAT(server.Received<ConstructionMoveRequest>(), IsEmpty());
    EXPECT_TRUE(IsShown("BuildButton"));
    EXPECT_TRUE(cottage.IsSelected);

    // The key acts as it is let go, not while it is held.
    engine::Input::Current().PostKeystroke(engine::Key::Back);
    Step(3);
    EXPECT_TRUE(cottage.IsSelected);
    engine::Input::Current().PostBackKeyRelease();
    Step();
    EXPECT_FALSE(cottage.IsSelected);
    EXPECT_FALSE(IsShown("CancelButton"));
    PressBack();
    EXPECT_TRUE(IsShown("CancelButton"));
    SavePicture("exit_question");
    // A second press puts the question away; only its "Leave" button quits.
    PressBack();
    EXPECT_FALSE(IsShown("CancelButton"));
    EXPECT_FALSE(Application::Current().IsQuitting());
}

TEST_F(MoveTest, WhileABuildingIsMovedTheOthersTakeNoTaps) {
    // With the goods of the head start waiting, so that the sawmill's bubble would take a tap.
    SignIn();
    Construction& cottage = Building("b_cottage");
    Construction& sawmill = Building("b_sawmill");
    // Without this bubble, the later checks that nothing was collected would prove nothing.
    ASSERT_TRUE(Bubbles().ViewOf(sawmill.FloatingBubbleProvider()));
    Scroll({960, 540}, -10);
    // Centres the view between the two buildings, so that both can be touched. The point found
    // below is in screen coordinates and holds only while the camera stays where it is.
    DragToMiddle(Driver().GetObject(), (cottage.GetObject().Position() + sawmill.GetObject().Position()) / 2.0f);
    // A point of its ground where nothing stands before it.
    std::optional<Vec2> onSawmill;
    // A building's grid position is its highest cell, and its ground runs towards lower x and y:
    // at (10, 8) with size 2 by 2 it covers x 10 and 9, y 8 and 7. Each cell's centre is tried
    // until a pick there hits the sawmill itself; a found point ends both loops.
    for (int x = sawmill.GridPosition().x; !onSawmill && x > sawmill.GridPosition().x - sawmill.Size().x; --x) {
        for (int y = sawmill.GridPosition().y; !onSawmill && y > sawmill.GridPosition().y - sawmill.Size().y; --y) {
            const Vec2 point = ScreenPointOf(Vec2(Driver().Grid().GridPointToWorldPoint({x, y}, Anchor::Center)));
            const Object* hit = EventSystem::Current().Pick(point).Target.Get();
            if (hit && hit->IsWithin(sawmill.GetObject())) onSawmill = point;
        }
    }
    ASSERT_TRUE(onSawmill);
    LongPressAt(PointOn(cottage.GetObject()));
    ASSERT_TRUE(Driver().IsMoveMode);
    // From here on the server's record holds only what the taps below cause, down to the single
    // collection expected at the end.
    server.ForgetRequests();

    TapAt(*onSawmill);
    Settle();
    Step(2);
    // Outside move mode a double tap opens the building's card, so it is tried as well as the
    // single tap.
    DoubleTapAt(*onSawmill);
    Settle();
    Step(2);
    EXPECT_THAT(server.Received<ConstructionResourceCollectRequest>(), IsEmpty());
    EXPECT_FALSE(IsShown("ConstructionInfoInterface"));
    EXPECT_TRUE(Driver().IsMoveMode);
    EXPECT_EQ(Resolve<SelectionTracker>().CurrentSelected(), &cottage);
    EXPECT_TRUE(IsShown("ButtonOK"));
    PressBack();
    ASSERT_FALSE(Driver().IsMoveMode);

    // Nor does the moved building's own bubble, hidden while it is moved.
    LongPressAt(PointOn(sawmill.GetObject()));
    ASSERT_TRUE(Driver().IsMoveMode);
    ASSERT_EQ(Resolve<SelectionTracker>().CurrentSelected(), &sawmill);
    TapAt(PointOn(sawmill.GetObject()));
    Settle();
    Step(2);
    EXPECT_THAT(server.Received<ConstructionResourceCollectRequest>(), IsEmpty());
    EXPECT_TRUE(Driver().IsMoveMode);
    PressBack();
    ASSERT_FALSE(Driver().IsMoveMode);
    Step(60);

    // Out of move mode the same taps reach the sawmill.
    TapAt(*onSawmill);
    Settle();
    Step(2);
    // One request in all since the record was cleared, so none of the taps made in move mode was
    // merely late.
    EXPECT_THAT(server.Received<ConstructionResourceCollectRequest>(),
                ElementsAre(Field(&ConstructionResourceCollectRequest::ConstructionId, sawmill.Id)));
    DoubleTapAt(*onSawmill);
    Step();
    EXPECT_TRUE(IsShown("ConstructionInfoInterface"));
}

TEST_F(MoveTest, AShortDragLeavesTheBuildingOnItsCellAndACellsLengthMovesItByOne) {
    Construction& cottage = LongPressTheCottage();
    const Vector2i home = cottage.GridPosition();
    ASSERT_TRUE(Driver().IsMoveMode);
    // Turns a distance in the world into one on the screen. Subtracting the screen point of the
    // world's origin cancels the camera's position and leaves only the offset.
    const auto dragBy = [&](Vec2 world) {
        const Vec2 from = PointOn(cottage.GetObject());
        Drag(from, from + ScreenPointOf(world) - ScreenPointOf({0, 0}));
    };

    // Past the threshold of a drag, well within the cell.
    dragBy({40, 0});
    EXPECT_EQ(cottage.GridPosition(), home);
    // On this grid (128, -64) in the world is one cell along x, so a cottage at (5, 5) comes to
    // (6, 5).
    dragBy({128, -64});
    EXPECT_EQ(cottage.GridPosition(), (home + Vector2i{1, 0}));
}

TEST_F(MoveTest, ABuildingTakenAwayWhileItIsMovedLeavesAWayOutOfMoveMode) {
    Construction& cottage = LongPressTheCottage();
    // Copied beforehand, since the cottage must not be read once the server has taken it away.
    const Guid id = cottage.Id;
    ASSERT_TRUE(Driver().IsMoveMode);
    server.Push(DestroyConstructionResponse{.id = id});
    ASSERT_FALSE(Driver().Constructions.Find(id));

    // The way out has to work although the building being moved is gone. PressBack is not used
    // here, only the button on the screen.
    Tap("ButtonCancel");
    EXPECT_FALSE(Driver().IsMoveMode);
    EXPECT_TRUE(IsShown("BuildButton"));
    // The next building moves as any other.
    Construction& sawmill = Building("b_sawmill");
    LongPressAt(PointOn(sawmill.GetObject()));
    ASSERT_TRUE(Driver().IsMoveMode);
    // The arrows show again for the next building, so the lost one has left nothing behind that
    // blocks them.
    EXPECT_TRUE(IsShown("MoveIndicators"));
    Tap("ButtonCancel");
    EXPECT_FALSE(Driver().IsMoveMode);
}

TEST_F(MoveTest, ALongPressOnABuildingThatCannotBeSelectedMovesNothing) {
    EditBuildings([](std::string& buildings) {
        const std::string flag = R"("isInteractible": true)";
        // The inner search finds the cottage's entry and the outer one the first flag after it, so
        // that the other buildings keep theirs. If the name is missing, the outer search starts at
        // npos and finds nothing either, which the assertion reports.
        const std::size_t at = buildings.find(flag, buildings.find(R"("b_cottage")"));
        ASSERT_NE(at, std::string::npos);
        buildings.replace(at, flag.size(), R"("isInteractible": false)");
    });
    RestartProduction();
    SignIn();
    Construction& sawmill = Building("b_sawmill");
    // The sawmill is selected first to show that a press on the cottage neither takes the
    // selection nor clears it.
    Tap(sawmill.GetObject());
    ASSERT_TRUE(sawmill.IsSelected);

    LongPressAt(PointOn(Building("b_cottage").GetObject()));
    EXPECT_FALSE(Driver().IsMoveMode);
    EXPECT_TRUE(sawmill.IsSelected);
    EXPECT_TRUE(IsShown("BuildButton"));
}

TEST_F(MoveTest, ABuildingUnderUpgradeIsSelectedByALongPressButNotMoved) {
    RestartProduction();
    server.EditProfile([&](EVCommon::Player& player) {
        LandCompositionItem& cottage = ItemOf(player, "b_cottage");
        cottage.upgradeConfig = MakeRef<UpgradeConfig>();
        // An upgrade of 3600 seconds from now, which the skip of one hour below brings exactly to
        // its end.
        cottage.upgradeConfig->StartUpgrade(Now(), 3600);
    });
    SignIn();
    Construction& cottage = Building("b_cottage");
    ASSERT_TRUE(cottage.Upgradable && cottage.Upgradable->IsUpgrading());
    LongPressAt(PointOn(cottage.GetObject()));
    EXPECT_TRUE(cottage.IsSelected);
    EXPECT_FALSE(Driver().IsMoveMode);

    // Once the upgrade is done, the building may move again, and the long press does not also collect it.
    Skip(1h);
    Step(2);
    server.ForgetRequests();
    LongPressAt(PointOn(cottage.GetObject()));
    Settle();
    EXPECT_TRUE(Driver().IsMoveMode);
    EXPECT_THAT(server.Received<ConstructionUpgradeCollectRequest>(), IsEmpty());
}

TEST_F(MoveTest, SomeoneElsesLandOffersNoAction) {
    SignIn();
    // Throws if the newcomer has no friends.
    const Guid neighbour = Game().Player()->Friends.OrEmpty().at(0);
    server.ForgetRequests();
    // Asks for the land directly instead of going by the world map, as only what the land offers
    // is checked here.
    Resolve<INetworkManager>().SendRequest(LandRequest{.Id = neighbour});
    WaitForScene("LandScene");
    ASSERT_FALSE(Game().IsCurrentLandOwner());
    ASSERT_FALSE(Driver().Constructions.empty());
    EXPECT_TRUE(IsShown("LandButton"));
    EXPECT_FALSE(IsShown("BuildButton"));

    // Whichever building comes first will do, since none of them may offer an action to a visitor.
    Construction& building = *Driver().Constructions.begin()->second;
    LongPressAt(PointOn(building.GetObject()));
    EXPECT_FALSE(Driver().IsMoveMode);
    Tap(building.GetObject());
    EXPECT_FALSE(IsShown("MoveButton"));
    EXPECT_FALSE(IsShown("SpeedUpButton"));
    EXPECT_FALSE(IsShown("ChopButton"));
    SavePicture("neighbour");
}

} // namespace
} // namespace client

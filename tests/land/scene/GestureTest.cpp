/*
 * Plays drags, wheel turns, pinches and taps on the land and the world map, and compares the
 * camera's position and size before and after. Both tests of zooming from different objects pass
 * their targets to one shared helper, which drags each into view, checks that the gesture will
 * land on it and then zooms both ways. The last test taps through felling a tree and speeding up a
 * build, and checks the requests that reached the server.
 */
#include "client/core/camera/CameraController.h"
#include "client/land/bubbles/FloatingBubbleView.h"
#include "client/land/map/GlobalProducer.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/assets/TiledMap.h"
#include "engine/drawing/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "rules/player/Player.h"
#include "tests/land/LandTest.h"

#include <string>
#include <utility>
#include <vector>

namespace client {
namespace {

using namespace testing;

class GestureTest : public LandTest {
protected:
    Vec2 CameraPosition() { return Vec2(Resolve<CameraController>().GetCamera().GetObject().Position()); }
    // A smaller orthographic size shows less of the world, so zooming in must lower this value and
    // zooming out must raise it.
    float Size() { return Resolve<CameraController>().GetCamera().OrthographicSize; }

    /// What a gesture starts on: its name for the failure, the object, and the ground under the driver.
    struct Start {
        std::string Name;
        const Object* Target;
    };

    /// Brings each into view and zooms in and out from a point on it by the wheel and by a pinch. The pinch's
    /// receiver is found under its first finger, which moves so little that it stays on the object.
    void ExpectEachZooms(const Object& ground, const std::vector<Start>& starts) {
        for (const auto& [name, target] : starts) {
            SCOPED_TRACE(name);
            // The target may be off the screen, and the zooms of the round before have changed the
            // view, so each round begins by centring its own target.
            DragToMiddle(ground, target->Position());
            // Tells whether the topmost thing under the point is the target or a part of it.
            // Without this check a gesture could start on something lying over the target and
            // still zoom, proving nothing about the target.
            const auto startsOnIt = [&](Vec2 point) {
                const Object* hit = EventSystem::Current().Pick(point).Target.Get();
                return hit && hit->IsWithin(*target);
            };
            Vec2 point = PointOn(*target);
            ASSERT_TRUE(startsOnIt(point));

            float before = Size();
            Scroll(point, 2);
            EXPECT_LT(Size(), before) << "wheel in";
            before = Size();
            Scroll(point, -2);
            EXPECT_GT(Size(), before) << "wheel out";

            // Zooming shifts where the target appears on the screen, so the point is worked out
            // and checked again before each pinch.
            point = PointOn(*target);
            ASSERT_TRUE(startsOnIt(point));
            before = Size();
            // The fingers start 200 apart, 100 to each side of the centre. Moving the centre 100
            // to the right puts the first finger exactly on the point, and spreading to 240
            // carries it just 20 away.
            Pinch(point + Vec2(100, 0), 200, 240);
            EXPECT_LT(Size(), before) << "fingers apart";
            point = PointOn(*target);
            ASSERT_TRUE(startsOnIt(point));
            before = Size();
            // Here half the starting gap is 120, hence the larger shift: the first finger again
            // starts on the point and moves 20 as the gap closes to 200.
            Pinch(point + Vec2(120, 0), 240, 200);
            EXPECT_GT(Size(), before) << "fingers together";
        }
    }
};

TEST_F(GestureTest, TheLandPansUnderTheFingerAndZoomsByWheelAndPinch) {
    RestartProduction();
    SignIn();
    const Vec2 start = CameraPosition();
    // From the middle of the river bank, where nothing stands.
    Drag({300, 300}, {500, 400});
    const Vec2 moved = CameraPosition();
    // The finger went 200 right and 100 up. The ground follows it, so the camera moves the
    // opposite way and both coordinates fall.
    EXPECT_LT(moved.x, start.x);
    EXPECT_LT(moved.y, start.y);

    const float size = Size();
    Scroll({960, 540}, 2);
    EXPECT_LT(Size(), size);
    const float zoomedIn = Size();
    Pinch({960, 540}, 400, 200);
    // Compared with the size after the wheel, not the first one: the pinch has to zoom out, but
    // need not undo the wheel exactly.
    EXPECT_GT(Size(), zoomedIn);
}

TEST_F(GestureTest, TheWheelAndAPinchZoomTheLandWhereverTheyStartOnIt) {
    // With the goods of the head start waiting, so that the sawmill shows its bubble.
    SignIn();
    Construction& sawmill = Building("b_sawmill");
    const FloatingBubbleView* bubble = Bubbles().ViewOf(sawmill.FloatingBubbleProvider());
    ASSERT_TRUE(bubble);
    ASSERT_FALSE(Driver().Encounters.empty());
    const Object& map = Driver().AttachedMap->GetObject();
    ExpectEachZooms(Driver().GetObject(), {{"bare ground", &map},
                                           {"building", &sawmill.GetObject()},
                                           {"bubble", &bubble->GetObject()},
                                           {"encounter", &Driver().Encounters.begin()->second->GetObject()}});
}

TEST_F(GestureTest, TheWheelAndAPinchZoomTheWorldMapWhereverTheyStartOnIt) {
    // The iron pit's defenders beaten two hours ago, so that it offers its goods in a bubble.
    const Guid beaten = Guid::Parse("031e14df-b780-51a9-aa4d-1aa6538ad4ad");
    BeatProducer(beaten, std::chrono::hours(2));
    SignIn();
    Tap("MapButton");
    WaitForScene("MapScene");
    Step(2);
    auto& map = Resolve<MapLevelManager>();
    ASSERT_FALSE(map.GlobalProducers.empty());
    // Find's result is dereferenced twice, once to the stored handle and once to the producer,
    // whose address is then passed on.
    const FloatingBubbleView* bubble = Bubbles().ViewOf(&**map.GlobalProducers.Find(beaten));
    ASSERT_TRUE(bubble);
    const auto entrances = Get("MapLevelManager/LandEntrances").Children();
    ASSERT_FALSE(entrances.empty());
    const Object& ground = Get("MapLevelManager/Background");
    ExpectEachZooms(ground, {{"background", &ground},
                             {"entrance", entrances.front()},
                             {"producer", &map.GlobalProducers.begin()->second->GetObject()},
                             {"bubble", &bubble->GetObject()}});
}

TEST_F(GestureTest, ATreeIsFelledAndABuildIsSpedUp) {
    RestartProduction();
    server.SetResource("special", 100);
    server.SetResource("gold", 5000);
    server.SetResource("wood", 5000);
    SignIn();
    Construction& oak = Building("b_oak");
    // Copied now because the oak is gone from the land after the chop, while its id is still
    // needed to check the request and the lookup.
    const Guid oakId = oak.Id;
    DragToMiddle(Driver().GetObject(), oak.GetObject().Position());
    Tap(oak.GetObject());
    EXPECT_FALSE(IsShown("InfoButton"));
    Tap("ChopButton");
    Settle();
    Step(2);
    // ElementsAre with one matcher also demands that exactly one such request was sent.
    EXPECT_THAT(server.Received<DestroyConstructionRequest>(),
                ElementsAre(AllOf(Field(&DestroyConstructionRequest::id, oakId),
                                  Field(&DestroyConstructionRequest::Reason, DestroyConstructionReason::Chop))));
    EXPECT_FALSE(Driver().Constructions.Find(oakId));

    Tap("BuildButton");
    Tap("BuildMenuConstructionItem");
    // Choosing a card leaves the unplaced building as the current selection. The cast to a
    // reference throws if anything else is selected, which fails the test at once.
    auto& preview = dynamic_cast<Construction&>(*Resolve<SelectionTracker>().CurrentSelected());
    DragBuilding(preview, FreePlaceFor(preview));
    Tap("ButtonOK");
    Settle();
    Step(2);
    // Nothing is tapped between placing the building and this check, so the button has to appear
    // by itself once the build has begun.
    ASSERT_TRUE(IsShown("SpeedUpButton"));
    Tap("SpeedUpButton");
    Settle();
    Step(2);
    EXPECT_THAT(server.Received<ConstructionUpgradeSpeedUpRequest>(), SizeIs(1));
    EXPECT_FALSE(IsShown("SpeedUpButton"));
}

} // namespace
} // namespace client

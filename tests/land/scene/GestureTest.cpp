#include "client/core/camera/CameraController.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/drawing/Camera.h"
#include "tests/land/LandTest.h"

namespace client {
namespace {

using namespace testing;

class GestureTest : public LandTest {
protected:
    Vec2 CameraPosition() { return Vec2(Resolve<CameraController>().GetCamera().GetObject().Position()); }
    float Size() { return Resolve<CameraController>().GetCamera().OrthographicSize; }
};

TEST_F(GestureTest, TheLandPansUnderTheFingerAndZoomsByWheelAndPinch) {
    RestartProduction();
    SignIn();
    const Vec2 start = CameraPosition();
    // From the middle of the river bank, where nothing stands.
    Drag({300, 300}, {500, 400});
    const Vec2 moved = CameraPosition();
    EXPECT_LT(moved.x, start.x);
    EXPECT_LT(moved.y, start.y);

    const float size = Size();
    Scroll({960, 540}, 2);
    EXPECT_LT(Size(), size);
    const float zoomedIn = Size();
    Pinch({960, 540}, 400, 200);
    EXPECT_GT(Size(), zoomedIn);
}

TEST_F(GestureTest, ATreeIsFelledAndABuildIsSpedUp) {
    RestartProduction();
    server.SetResource("special", 100);
    server.SetResource("gold", 5000);
    server.SetResource("wood", 5000);
    SignIn();
    Construction& oak = Building("b_oak");
    const Guid oakId = oak.Id;
    DragToMiddle(Driver().GetObject(), oak.GetObject().Position());
    Tap(oak.GetObject());
    EXPECT_FALSE(IsShown("InfoButton"));
    Tap("ChopButton");
    Settle();
    Step(2);
    EXPECT_THAT(server.Received<DestroyConstructionRequest>(),
                ElementsAre(AllOf(Field(&DestroyConstructionRequest::id, oakId),
                                  Field(&DestroyConstructionRequest::Reason, DestroyConstructionReason::Chop))));
    EXPECT_FALSE(Driver().Constructions.Find(oakId));

    Tap("BuildButton");
    Tap("BuildMenuConstructionItem");
    auto& preview = dynamic_cast<Construction&>(*Resolve<SelectionTracker>().CurrentSelected());
    DragBuilding(preview, FreePlaceFor(preview));
    Tap("ButtonOK");
    Settle();
    Step(2);
    ASSERT_TRUE(IsShown("SpeedUpButton"));
    Tap("SpeedUpButton");
    Settle();
    Step(2);
    EXPECT_THAT(server.Received<ConstructionUpgradeSpeedUpRequest>(), SizeIs(1));
    EXPECT_FALSE(IsShown("SpeedUpButton"));
}

} // namespace
} // namespace client

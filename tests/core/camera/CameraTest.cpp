/*
 * Checks how the scene camera clamps, zooms and scrolls, and which objects touches reach. The
 * fixture installs a camera with a map of 4000 by 3000 units and lets a second pass. Camera cases
 * then call the controller and compare its size and position, while input cases put counting
 * targets at the origin, send finger events and read the counters. Expected numbers belong to a
 * 1920 by 1080 window unless a case resizes it.
 */
#include "engine/drawing/Camera.h"

#include "client/core/camera/BattleCameraController.h"
#include "client/core/camera/SceneCamera.h"
#include "client/core/input/PinchInputModule.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/input/EventSystem.h"
#include "engine/physics/Collider.h"
#include "engine/scene/World.h"
#include "tests/support/HarnessTest.h"

namespace client {
namespace {

using namespace engine;
using namespace std::chrono_literals;

struct Target : Component, IPointerClickHandler, IPinchHandler, IEndPinchHandler, IPointerLongPressHandler {
    int Clicks = 0, LongPresses = 0, PinchEnds = 0;
    float Pinched = 0;

    void OnPointerClick(PointerEventData&) override { ++Clicks; }
    void OnPinch(PinchEventData& event) override { Pinched += event.PinchDelta; }
    void OnEndPinch(PinchEventData&) override { ++PinchEnds; }
    void OnPointerLongPress(PointerEventData&) override { ++LongPresses; }
};

class CameraTest : public support::HarnessTest {
protected:
    static constexpr Vec2 Middle{960, 540};

    CameraTest() {
        EventSystem::Current().SetInputModule(std::make_unique<PinchInputModule>());
        // The callback has to run before Install returns, because the next statement already uses
        // the controller it stores.
        World::Current().Install(scene, [this](Scene& built) { controller = InstallSceneCamera(built); });
        controller->SetBounds(Rect::FromCenter({0, 0}, {4000, 3000}));
        Wait(1s);
    }

    Target& NewTarget(const char* sortingLayer, float z) {
        Object& object = scene.CreateObject("Target");
        object.SetPosition(Vec3(0, 0, z));
        object.Add<CircleCollider>(600);
        object.Add<MeshRenderer>().SetSortingLayer(SortingLayer(sortingLayer));
        return object.Add<Target>();
    }

    float Size() const { return controller->GetCamera().OrthographicSize; }
    Vec2 Position() const { return {controller->GetObject().Position()}; }

    Scene& scene = World::Current().PersistentScene();
    Handle<CameraController> controller;
};

TEST_F(CameraTest, TheViewStaysInsideTheMapWhateverTheWindow) {
    // A view as wide as the map has a half height of 2000 * 1080 / 1920 = 1125, less than the
    // map's own 1500, so the width sets the limit.
    EXPECT_EQ(controller->MaxOrthographicSize, 1125);
    EXPECT_EQ(controller->MinOrthographicSize, 540);
    EXPECT_EQ(Size(), 1080);

    controller->MoveTo({10.5, 11.5});
    // Halves go to the even neighbour: 10.5 becomes 10 and 11.5 becomes 12.
    EXPECT_EQ(Position(), Vec2(10, 12));
    controller->MoveDelta({9000, -9000});
    // At size 1080 the view reaches 1920 by 1080 from its centre, which leaves 2000 - 1920 = 80
    // and 1500 - 1080 = 420 to move.
    EXPECT_EQ(Position(), Vec2(80, -420));

    SetScreenSize({2400, 1080});
    // The wider window lowers the maximum to 2000 * 1080 / 2400 = 900; the view is then as wide as
    // the map and x has no room left.
    EXPECT_EQ(Size(), 900);
    EXPECT_EQ(Position().x, 0);
}

TEST_F(CameraTest, ZoomingKeepsThePointUnderTheFingerAlsoAtTheLimit) {
    const Vec2 point(600, 300);
    const Vec2 onScreen = ScreenPointOf(point);

    for (int i = 0; i < 3; ++i) controller->ZoomTo(point, 400);

    EXPECT_EQ(Size(), 540);
    // Positions are whole units, so the point may shift by a fraction of a pixel and is not
    // compared exactly.
    EXPECT_LT(glm::distance(ScreenPointOf(point), onScreen), 1.5);
}

// Before its bounds are set, both of its limits are 0, and a zoom would pin the view to nothing.
TEST_F(CameraTest, ACameraWithoutBoundsIsNotZoomed) {
    Object& object = scene.CreateObject("Unbounded");
    Camera& camera = object.Add<Camera>();
    auto& unbounded = object.Add<CameraController>();
    unbounded.Initialize(camera);
    object.SetPosition({5, 7, 0});

    unbounded.ZoomTo(Vec2(300, 200), 100);
    EXPECT_EQ(camera.OrthographicSize, 540);
    EXPECT_EQ(Vec2(object.Position()), Vec2(5, 7));
}

TEST_F(CameraTest, TheBattleCameraShowsAWorldUnitToAPixel) {
    SetScreenSize({1024, 768});
    Object& object = scene.CreateObject("PixelCamera");
    Camera& camera = object.Add<Camera>();
    auto& pixels = object.Add<BattleCameraController>();
    Step();
    EXPECT_EQ(pixels.MinZoom, 384);
    EXPECT_EQ(camera.OrthographicSize, 384);
}

TEST_F(CameraTest, ScrollsTowardsTheBorderThatThePointerIsNear) {
    // The side cases lie 96 pixels, 5 percent of the width, from an edge; the last lies beyond the
    // window's 1080 and still scrolls.
    const std::pair<Vec2, Vec2> cases[] = {
        {Middle, {0, 0}}, {{1824, 540}, {30, 0}}, {{96, 540}, {-30, 0}}, {{960, 1200}, {0, 30}}};
    for (const auto& [pointer, step] : cases) {
        controller->MoveTo({0, 0});
        controller->MoveCameraNearBorders(pointer);
        EXPECT_EQ(Position(), step);
    }
}

TEST_F(CameraTest, FittingLeavesRoomBelowTheBox) {
    controller->FitToBounds(Rect::FromCenter({50, 100}, {2000, 1000}), 0.7f);
    Wait(1s);

    EXPECT_EQ(Size(), 634);
    // The box spans y from -400 to 600 and the view from -34 - 634 = -668 to 600, so the tops meet
    // and the spare 268 units lie below.
    EXPECT_EQ(Position(), Vec2(50, -34));
}

TEST_F(CameraTest, WhatIsDrawnOnTopIsPickedEvenWhenFarther) {
    SortingLayer::Arrange({"Ground", "Roofs"});
    const Target& roof = NewTarget("Roofs", 100);
    const Target& ground = NewTarget("Ground", 0);

    TapAt(Middle);

    EXPECT_EQ(roof.Clicks, 1);
    EXPECT_EQ(ground.Clicks, 0);
}

TEST_F(CameraTest, APinchNeedsSomethingUnderBothFingersAndGivesNoClick) {
    const Target& target = NewTarget("Default", 0);
    Pinch(Middle + Vec2(300, 0), 400, 300);
    EXPECT_EQ(target.Pinched, 0);

    FingerDown(Middle - Vec2(150, 0), 0);
    FingerDown(Middle + Vec2(150, 0), 1);
    MoveFinger(Middle + Vec2(160, 0), 1);
    FingerUp(Middle + Vec2(160, 0), 1);
    FingerUp(Middle - Vec2(150, 0), 0);

    // The distance grows from 300 to 310 pixels, so spreading the fingers counts as negative.
    EXPECT_EQ(target.Pinched, -10);
    EXPECT_EQ(target.PinchEnds, 1);
    EXPECT_EQ(target.Clicks, 0);
}

TEST_F(CameraTest, OnlyAPressHeldStillIsLongAndOnlyOnce) {
    const Target& target = NewTarget("Default", 0);
    FingerDown(Middle);
    // One pixel of movement rules the long press out, however long the finger then stays.
    MoveFinger(Middle + Vec2(1, 0));
    Wait(1s);
    FingerUp(Middle + Vec2(1, 0));
    EXPECT_EQ(target.LongPresses, 0);

    FingerDown(Middle);
    Wait(480ms);
    EXPECT_EQ(target.LongPresses, 0);
    Wait(5s);
    EXPECT_EQ(target.LongPresses, 1);
}

} // namespace
} // namespace client

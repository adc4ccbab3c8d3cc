/*
 * Turns gestures into pointer and key events for the engine's input. Each piece of a gesture is
 * posted and followed by a frame, so the engine meets the pieces in order and on separate frames.
 * FingerDown notes the time of each press, from which TapAt works out how long to pause so that
 * two taps stay apart.
 */
#include "engine/drawing/Graphics.h"
#include "engine/input/Input.h"
#include "tests/support/Harness.h"

#include <algorithm>

namespace support {

using namespace engine;
using namespace std::chrono_literals;

namespace {

constexpr int FramesPerSweep = 8;
constexpr auto PauseBetweenTaps = 500ms;
constexpr auto LongPress = 700ms;
constexpr int MostDragsToFind = 12;

} // namespace

void Harness::FingerDown(Vec2 point, long finger) {
    _lastPress = Clock.Elapsed();
    Input::Current().PostPointer(finger, PointerPhase::Began, point);
    Step();
}

void Harness::MoveFinger(Vec2 point, long finger) {
    Input::Current().PostPointer(finger, PointerPhase::Moved, point);
    Step();
}

void Harness::FingerUp(Vec2 point, long finger) {
    Input::Current().PostPointer(finger, PointerPhase::Ended, point);
    Step();
}

void Harness::TapAt(Vec2 point) {
    // A tap takes three frames, so the next one would press 60 ms after the last; it first skips
    // the missing 440 ms in one frame. The initial time of -1 s lets the very first tap go without
    // a pause.
    if (const auto since = Clock.Elapsed() - _lastPress; since < PauseBetweenTaps) Skip(PauseBetweenTaps - since);

    FingerDown(point);
    FingerUp(point);
    // The frame in which the server's answer arrives.
    Step();
}

void Harness::DoubleTapAt(Vec2 point) {
    // The second press bypasses the pause in TapAt and comes 60 ms after the first.
    TapAt(point);
    FingerDown(point);
    FingerUp(point);
    Step();
}

void Harness::LongPressAt(Vec2 point) {
    FingerDown(point);
    Wait(LongPress);
    FingerUp(point);
}

void Harness::Drag(Vec2 from, Vec2 to) {
    FingerDown(from);
    // The step count is divided as a float, since whole numbers would give 0 until the last step.
    // The eighth move lands exactly on the target, before the finger lifts.
    for (int frame = 1; frame <= FramesPerSweep; ++frame) MoveFinger(Lerp(from, to, frame / float{FramesPerSweep}));
    FingerUp(to);
}

void Harness::DragToMiddle(const Object& ground, Vec2 worldPoint) {
    const Rect screen{{0, 0}, Graphics::Current().ScreenSize()};
    // Growing by a negative size pulls the edges in, which keeps the finger off the rim of the
    // screen.
    const Rect reach = screen.Grown(-screen.Size() * 0.05f);
    // Near enough to the middle, and well beyond the distance at which a press becomes a drag rather than a tap.
    const float nearEnough = std::min(screen.Size().x, screen.Size().y) * 0.05f;
    float distance = glm::distance(ScreenPointOf(worldPoint), screen.Center());
    for (int drag = 0; drag < MostDragsToFind && distance > nearEnough; ++drag) {
        const Vec2 from = PointOn(ground);
        // The ground follows the finger, so the finger moves by what the point lacks to the
        // middle, as far as the screen allows. On a screen 1000 wide, a point at x 1600 asks for
        // -1100; from 500 the finger stops at 50, and the other 650 are left to further drags.
        const Vec2 to = glm::clamp(from + screen.Center() - ScreenPointOf(worldPoint), reach.Min, reach.Max);
        if (glm::distance(from, to) < nearEnough) break;
        Drag(from, to);
        // At the edge of the map the camera goes no further.
        const float now = glm::distance(ScreenPointOf(worldPoint), screen.Center());
        if (now > distance - 1) break;
        distance = now;
    }
}

void Harness::Pinch(Vec2 center, float fromDistance, float toDistance) {
    // Both fingers are posted before the one frame, so the engine sees them move together and the
    // middle stays put.
    const auto post = [&](PointerPhase phase, float distance) {
        Input::Current().PostPointer(0, phase, center - Vec2(distance / 2, 0));
        Input::Current().PostPointer(1, phase, center + Vec2(distance / 2, 0));
        Step();
    };

    post(PointerPhase::Began, fromDistance);
    for (int frame = 1; frame <= FramesPerSweep; ++frame) {
        post(PointerPhase::Moved, Lerp(fromDistance, toDistance, frame / float{FramesPerSweep}));
    }
    post(PointerPhase::Ended, toDistance);
}

void Harness::Scroll(Vec2 point, float notches) {
    Input::Current().PostMouseMove(point);
    Input::Current().PostScroll({0, notches});
    Step();
}

void Harness::Type(const std::string& text) {
    Input::Current().PostKeystroke(text);
    Step();
}

void Harness::Press(Key key) {
    Input::Current().PostKeystroke(key);
    if (key == Key::Back) Input::Current().PostBackKeyRelease();
    Step(2);
}

} // namespace support

#pragma once

#include "engine/base/Clock.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Object.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Engine;
class Window;
} // namespace engine

namespace support {

/// Runs the engine without a display on a virtual clock, and uses it as a player would: every gesture goes through
/// real picking at a place on the screen, so a hidden or covered button cannot be tapped. What cannot be done throws.
///
/// Objects are named by a path such as "ArmyUnitPanel/UpgradeButton": the last name is the object's own, the others
/// are those of objects above it, and only what is shown counts. Of several, the first in the tree is meant.
class Harness {
public:
    static constexpr std::chrono::milliseconds FrameLength{20};

    /// The built content, and where pictures go.
    static std::filesystem::path ContentFolder();
    static std::filesystem::path PicturesFolder();

    Harness();
    virtual ~Harness();

    engine::ManualClock Clock;

    /// Starts the engine, stopping the one before. Without a data folder the preferences last for this run only.
    void StartEngine(const std::filesystem::path& dataFolder = {},
                     const std::filesystem::path& content = ContentFolder());
    void StopEngine();
    void SetScreenSize(engine::Vec2 pixels);

    // Time

    void Step(int frames = 1);
    /// Frame by frame.
    void Wait(std::chrono::nanoseconds duration);
    /// In one frame.
    void Skip(std::chrono::nanoseconds duration);
    void StepUntil(const std::function<bool()>& condition, std::chrono::seconds limit = std::chrono::seconds(30));

    // Looking

    /// Null when it is not shown.
    engine::Object* Find(std::string_view path) const;
    std::vector<engine::Object*> FindAll(std::string_view path) const;
    engine::Object& Get(std::string_view path) const;

    bool IsShown(std::string_view path) const { return Find(path) != nullptr; }
    bool IsInteractable(std::string_view path) const;

    /// The texts shown at and below the object, joined by spaces.
    std::string TextOf(std::string_view path) const { return TextOf(Get(path)); }
    std::string TextOf(const engine::Object& object) const;
    std::vector<std::string> ShownTexts() const;

    /// A point of the screen at which a finger meets the object, or something below it in the tree.
    engine::Vec2 PointOn(const engine::Object& object) const;
    /// The same, or nothing. It tries a grid of points with `reach` of them to each side of the middle.
    std::optional<engine::Vec2> FindPointOn(const engine::Object& object, int reach = 5) const;
    engine::Vec2 ScreenPointOf(engine::Vec2 worldPoint) const;

    /// Fails the test for each text below the object that is cut short, and for each tap target outside a list that
    /// leaves the screen or is narrower than `smallestTarget`.
    void ExpectFitsScreen(const engine::Object& object, float smallestTarget) const;

    /// Draws the frame to `<name>.png` in the pictures folder.
    void SavePicture(const std::string& name);

    // Doing. Points are in screen pixels from the lower left.

    void Tap(std::string_view path) { Tap(Get(path)); }
    void Tap(const engine::Object& object) { TapAt(PointOn(object)); }
    /// Two taps in a row are no double tap, however little else happens between them.
    void TapAt(engine::Vec2 point);
    void DoubleTapAt(engine::Vec2 point);
    void LongPressAt(engine::Vec2 point);
    void Drag(engine::Vec2 from, engine::Vec2 to);
    /// Drags `ground` (starting where a finger meets it, or something below it in the tree) as often as it takes to
    /// bring the point of the world to the middle of the screen, or as near as the camera goes.
    void DragToMiddle(const engine::Object& ground, engine::Vec2 worldPoint);
    void Pinch(engine::Vec2 center, float fromDistance, float toDistance);
    void Scroll(engine::Vec2 point, float notches);

    /// The pieces of a gesture, a frame each.
    void FingerDown(engine::Vec2 point, long finger = 0);
    void MoveFinger(engine::Vec2 point, long finger = 0);
    void FingerUp(engine::Vec2 point, long finger = 0);

    /// Into the field that was last tapped.
    void Type(const std::string& text);
    void Press(engine::Key key);
    void PressBack() { Press(engine::Key::Back); }

    // What went wrong

    /// Unobserved failures, missing assets and missing strings so far. A test takes those that it expects.
    std::vector<std::string> TakeProblems() { return std::exchange(_problems, {}); }
    void AddProblem(std::string problem);

    /// Set QUORVEL_TEST_LOG to see these lines as they are written.
    std::vector<std::string> LogLines;

protected:
    /// Lets a server on this thread do its work. False when it had none.
    virtual bool PollPeer() { return false; }

    /// Lets client and server talk until neither has more to say.
    void SettleNetwork();

private:
    void Frame(std::chrono::nanoseconds length);

    std::vector<std::string> _problems;
    engine::Subscriptions _watches;
    std::chrono::nanoseconds _lastPress = std::chrono::seconds(-1);
    std::unique_ptr<engine::Window> _window;
    std::unique_ptr<engine::Engine> _engine;
};

} // namespace support

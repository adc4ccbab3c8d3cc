#pragma once

#include "engine/base/Ambient.h"
#include "engine/base/Math.h"
#include "engine/input/Handlers.h"

#include <deque>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace engine {

enum class PointerPhase { Began, Moved, Stationary, Ended, Cancelled };

/// A finger on the screen or a mouse button held, as of this frame.
struct Pointer {
    /// Mouse buttons have the negative ids of `MouseId`.
    long Id = 0;
    PointerPhase Phase = PointerPhase::Began;
    Vec2 Position{0};
    /// The movement in this frame.
    Vec2 Delta{0};

    static constexpr long MouseId(PointerButton button) { return -1 - static_cast<long>(button); }

    bool IsTouch() const { return Id >= 0; }
    bool IsOver() const { return Phase == PointerPhase::Ended || Phase == PointerPhase::Cancelled; }
    PointerButton Button() const { return IsTouch() ? PointerButton::Left : static_cast<PointerButton>(-1 - Id); }
};

/// What the player is doing in this frame. The window, or a test, posts what happens; `BeginFrame` takes it in.
class Input : public Ambient<Input> {
public:
    /// A key, or text that was typed.
    using Keystroke = std::variant<Key, std::string>;

    Input() = default;

    // Positions are in screen pixels from the bottom left.
    void PostPointer(long id, PointerPhase phase, Vec2 position);
    void PostMouseMove(Vec2 position);
    void PostScroll(Vec2 notches);
    void PostKeystroke(Keystroke keystroke);
    void PostBackKeyRelease();

    /// Takes in what was posted, up to the point where a pointer would change phase twice: however slow the frames,
    /// no press is lost, and each is seen at the place where it happened.
    void BeginFrame();

    /// In the order in which they went down.
    std::span<const Pointer> Pointers() const { return _pointers; }

    /// The mouse or, while fingers are down, the point midway between them.
    Vec2 MousePosition() const { return _mousePosition; }

    Vec2 ScrollDelta() const { return _scrollDelta; }
    std::span<const Keystroke> Keystrokes() const { return _keystrokes; }

    /// Escape, or the phone's back button, was let go in this frame.
    bool WasBackKeyReleased() const { return _wasBackKeyReleased; }

    /// Hides the release of the back key that is now down, because its press has been dealt with.
    void ConsumeBackKey();

private:
    struct MouseMove {
        Vec2 Position;
    };

    struct Scroll {
        Vec2 Notches;
    };

    struct BackKeyRelease {};

    /// Each returns false when the event has to wait for the next frame.
    bool Take(const Pointer& change);
    bool Take(const MouseMove& move);
    bool Take(const Scroll& scroll);
    bool Take(const Keystroke& keystroke);
    bool Take(BackKeyRelease);

    std::deque<std::variant<Pointer, MouseMove, Scroll, Keystroke, BackKeyRelease>> _posted;
    std::vector<Pointer> _pointers;
    std::vector<Keystroke> _keystrokes;
    Vec2 _mousePosition{0};
    Vec2 _scrollDelta{0};
    bool _wasBackKeyReleased = false;
    bool _isBackKeyConsumed = false;
};

} // namespace engine

/*
 * Queues events as they are posted and replays them in order, frame by frame. BeginFrame clears
 * what belonged to the last frame, then passes events to the Take overloads until one returns
 * false; that event and those behind it stay queued. Handling a keystroke between two frames can
 * set the flag that the back key's release reads.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {
namespace {

// Several moves in one frame add up: going from x = 0 to 3 and then to 5 leaves Delta.x at 5.
void MoveTo(Pointer& pointer, Vec2 position) {
    if (position == pointer.Position) return;

    pointer.Delta += position - pointer.Position;
    pointer.Position = position;
    pointer.Phase = PointerPhase::Moved;
}

bool HasJustChanged(const Pointer& pointer) {
    return pointer.Phase == PointerPhase::Began || pointer.IsOver();
}

} // namespace

void Input::PostPointer(long id, PointerPhase phase, Vec2 position) {
    _posted.emplace_back(Pointer{id, phase, position});
}

void Input::PostMouseMove(Vec2 position) {
    _posted.emplace_back(MouseMove{position});
}

void Input::PostScroll(Vec2 notches) {
    _posted.emplace_back(Scroll{notches});
}

void Input::PostKeystroke(Keystroke keystroke) {
    _posted.emplace_back(std::move(keystroke));
}

void Input::PostBackKeyRelease() {
    _posted.emplace_back(BackKeyRelease{});
}

void Input::BeginFrame() {
    // Erased before the reset below, which overwrites the phase that IsOver reads; an ended
    // pointer is thus visible for one frame.
    std::erase_if(_pointers, [](const Pointer& pointer) { return pointer.IsOver(); });
    for (Pointer& pointer : _pointers) pointer = {pointer.Id, PointerPhase::Stationary, pointer.Position};
    _keystrokes.clear();
    _scrollDelta = Vec2(0);
    _wasBackKeyReleased = false;

    const auto take = [this](const auto& event) { return Take(event); };
    while (!_posted.empty() && std::visit(take, _posted.front())) _posted.pop_front();

    Vec2 sum(0);
    float touches = 0;
    for (const Pointer& pointer : _pointers) {
        if (!pointer.IsTouch()) continue;
        sum += pointer.Position;
        ++touches;
    }
    if (touches > 0) _mousePosition = sum / touches;
}

void Input::ConsumeBackKey() {
    _isBackKeyConsumed = true;
}

bool Input::Take(const Pointer& change) {
    const auto pointer = std::ranges::find(_pointers, change.Id, &Pointer::Id);
    if (pointer == _pointers.end()) {
        if (change.Phase == PointerPhase::Began) _pointers.push_back(change);
    } else {
        // A press and its release posted together take two frames: Began in the first, Ended in
        // the second.
        if (HasJustChanged(*pointer)) return false;

        MoveTo(*pointer, change.Position);
        // Set after MoveTo, which would otherwise leave Moved as the phase.
        if (change.IsOver()) pointer->Phase = change.Phase;
    }

    if (!change.IsTouch()) _mousePosition = change.Position;
    return true;
}

bool Input::Take(const MouseMove& move) {
    if (std::ranges::any_of(_pointers, HasJustChanged)) return false;

    _mousePosition = move.Position;
    for (Pointer& pointer : _pointers) {
        if (!pointer.IsTouch()) MoveTo(pointer, move.Position);
    }
    return true;
}

bool Input::Take(const Scroll& scroll) {
    _scrollDelta += scroll.Notches;
    return true;
}

bool Input::Take(const Keystroke& keystroke) {
    _keystrokes.push_back(keystroke);
    return true;
}

bool Input::Take(BackKeyRelease) {
    // The press must be handled first, since it may consume the release.
    if (!_keystrokes.empty() || _wasBackKeyReleased) return false;

    // The exchange also resets the flag, so a consumed press hides one release and not the next.
    _wasBackKeyReleased = !std::exchange(_isBackKeyConsumed, false);
    return true;
}

} // namespace engine

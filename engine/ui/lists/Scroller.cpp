/*
 * Turns drags, wheel steps and passing time into one scroll position. Drag events move the content
 * at once and add up their steps, from which Update derives a speed once a frame. After the
 * release, Update either springs the content back from beyond an end or lets it glide until it is
 * slow. Changes of position go through MoveTo, which calls OnScrolled so that the subclass can
 * move what it shows.
 */
#include "engine/ui/lists/Scroller.h"

#include "engine/tasks/Scheduler.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {

// Rates are per second; lengths and speeds are in canvas units.
constexpr float FrictionRate = 3;
constexpr float ReboundRate = 14;
constexpr float SpeedSmoothingRate = 20;
constexpr float RestingSpeed = 20;
constexpr float RestingDistance = 0.5f;
constexpr float WheelStep = 140;

/// Beyond an end, the content follows the finger only by this much.
constexpr float OvershootGrip = 0.35f;
constexpr float LeastThumbShare = 0.1f;

} // namespace

float Scroller::MaxScrollPosition() const {
    return std::max(ContentLength() - Viewport().Size()[Direction], 0.f);
}

void Scroller::SetScrollPosition(float position) {
    StopMovement();
    MoveTo(std::clamp(position, 0.f, MaxScrollPosition()));
}

void Scroller::OnBeginDrag(PointerEventData&) {
    StopMovement();
    _isDragging = true;
}

void Scroller::OnDrag(PointerEventData& event) {
    if (MaxScrollPosition() == 0) return;

    const Vec2 moved = GetBox().ToScreen().Inverse().Direction(event.Delta);
    // Dragging left leads towards the end, hence the minus. Beyond an end, a drag of 10 units
    // moves the content by 3.5.
    const float step = (Direction == Vertical ? moved.y : -moved.x) * (Overshoot() == 0 ? 1 : OvershootGrip);
    _draggedThisFrame += step;
    MoveTo(_position + step);
}

void Scroller::OnEndDrag(PointerEventData&) {
    _isDragging = false;
    // Set anew at each release, so a rebound that a new drag interrupted goes on only if the
    // content is still beyond an end.
    _isRebounding = Overshoot() != 0;
}

void Scroller::OnScroll(PointerEventData& event) {
    SetScrollPosition(_position + (event.ScrollDelta.x - event.ScrollDelta.y) * WheelStep);
}

void Scroller::Update() {
    const float seconds = Scheduler::Current().UnscaledDeltaTime();
    const float dragged = std::exchange(_draggedThisFrame, 0);
    if (seconds <= 0) return;

    if (_isDragging) {
        // The exponential is the weight of the old speed: after 0.05 s it is about 0.37, at
        // whatever frame rate. One uneven frame thus does not decide the glide, and holding still
        // before the release lets the speed die down.
        _velocity = Lerp(dragged / seconds, _velocity, std::exp(-SpeedSmoothingRate * seconds));
    } else if (_isRebounding) {
        const float remaining = Overshoot() * std::exp(-ReboundRate * seconds);
        _velocity = 0;
        _isRebounding = std::abs(remaining) > RestingDistance;
        // Once the rest is no more than half a unit, the content lands exactly on the end instead
        // of creeping towards it.
        MoveTo(std::clamp(_position, 0.f, MaxScrollPosition()) + (_isRebounding ? remaining : 0));
    } else if (std::abs(_velocity) > RestingSpeed) {
        const float kept = std::exp(-FrictionRate * seconds);
        // The distance covered under a speed that decays during the frame, so that the glide is
        // the same at any frame rate. A speed of 300 carries the content less than 100 units in
        // all.
        const float glided = _position + _velocity * (1 - kept) / FrictionRate;
        const float reached = std::clamp(glided, 0.f, MaxScrollPosition());
        // Reaching an end takes away the speed, so a glide never overshoots.
        _velocity = reached == glided ? _velocity * kept : 0;
        MoveTo(reached);
    }
}

void Scroller::OnEnable() {
    GetBox().ClipsChildren = true;
    GetBox().IsTapTarget = true;
    _isDragging = _isRebounding = false;
    _velocity = 0;
}

Rect Scroller::Viewport() const {
    return GetBox().GetArrangement().Padding.Shrink(GetBox().LocalRect());
}

void Scroller::MoveTo(float position) {
    // The new position is already stored when OnScrolled runs, so a subclass can read it there.
    if (std::exchange(_position, position) != position) OnScrolled();
}

void Scroller::KeepInRange() {
    if (!_isDragging && !_isRebounding) MoveTo(std::clamp(_position, 0.f, MaxScrollPosition()));
}

void Scroller::ShowThumb() const {
    if (!Thumb) return;

    const float range = MaxScrollPosition();
    Thumb->SetActive(range > RestingDistance);
    if (range <= RestingDistance) return;

    // The share of the content in view: a length of 1000 in a view of 250 has a range of 750 and a
    // share of 0.25. At position 375 the thumb starts at 0.375.
    const float share = std::max(1 - range / ContentLength(), LeastThumbShare);
    const float start = std::clamp(_position / range, 0.f, 1.f) * (1 - share);
    // Vertical anchors count from the bottom, so the start is taken from 1.
    Thumb->SetAnchors(Direction == Vertical ? Rect{{1, 1 - start - share}, {1, 1 - start}}
                                            : Rect{{start, 0}, {start + share, 0}});
}

float Scroller::Overshoot() const {
    return _position - std::clamp(_position, 0.f, MaxScrollPosition());
}

} // namespace engine::ui

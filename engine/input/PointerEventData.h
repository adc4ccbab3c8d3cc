#pragma once

#include "engine/base/Handle.h"
#include "engine/base/Math.h"
#include "engine/scene/Object.h"

namespace engine {

class Raycaster;

/// One object under a pointer. Hits are ordered by their raycaster's priority and then by the fields below, in order.
struct RaycastResult {
    Handle<Object> Target;
    Handle<Raycaster> Module;
    /// For these three, the higher wins.
    int SortingLayer = 0;
    int SortingOrder = 0;
    int Depth = 0;
    /// The nearer wins; after that, the earlier found.
    float Distance = 0;
    Vec3 WorldPosition{0};
};

enum class PointerButton { Left, Right, Middle };

/// The state of one finger or mouse button. Positions are in screen pixels from the bottom left.
struct PointerEventData {
    PointerButton Button = PointerButton::Left;
    Vec2 Position{0};
    /// The movement since the last event of this pointer.
    Vec2 Delta{0};
    Vec2 PressPosition{0};
    /// Notches of the wheel; y is positive away from the user.
    Vec2 ScrollDelta{0};

    /// What is under the pointer now, and what was when it went down.
    RaycastResult CurrentRaycast;
    RaycastResult PressRaycast;

    /// The object that took the press: the first with a down handler, or else with a click handler.
    Handle<Object> PointerPress;
    Handle<Object> PointerClick;
    Handle<Object> PointerDrag;

    /// Real time in seconds at which the pointer went down.
    double ClickTime = 0;
    /// 2 for the second press of a double tap.
    int ClickCount = 0;

    bool IsPressed = false;
    bool IsEligibleForClick = false;
    bool IsDragging = false;

    /// A handler's note to the code that called it, that the event has been dealt with.
    bool IsUsed = false;
};

} // namespace engine

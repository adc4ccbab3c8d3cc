/*
 * Sorts each frame's pointers into a pinch, long presses and standard input. Two touches count as
 * a pinch and keep the rest from running in that frame; otherwise held left-button pointers are
 * checked for a long press before the base class does its work. A long press withdraws the
 * pointer's eligibility for a click, so that order matters.
 */
#include "client/core/input/PinchInputModule.h"

#include "engine/input/Dispatch.h"
#include "engine/input/EventSystem.h"
#include "engine/tasks/Scheduler.h"

#include <algorithm>

namespace client {

using namespace engine;

namespace {

constexpr double LeastTimeBetweenLongPresses = 0.1;

bool HasBegunOrMoved(const Pointer& touch) {
    return touch.Phase == PointerPhase::Began || touch.Phase == PointerPhase::Moved;
}

} // namespace

void PinchInputModule::Process() {
    const auto pointers = Input::Current().Pointers();
    const auto first = std::ranges::find_if(pointers, &Pointer::IsTouch);
    // Without a first touch, first + 1 would step past the end.
    const auto second =
        first == pointers.end() ? first : std::ranges::find_if(first + 1, pointers.end(), &Pointer::IsTouch);

    if (second != pointers.end()) {
        // Fingers that have joined a pinch give no click or drag, also after the other is lifted.
        for (const Pointer& pointer : pointers) Abandon(pointer);
        return ProcessPinch(*first, *second);
    }

    for (const Pointer& pointer : pointers) {
        const bool isHeld = pointer.Phase != PointerPhase::Began && !pointer.IsOver();
        if (isHeld && pointer.Button() == PointerButton::Left) ProcessLongPress(pointer);
    }
    InputModule::Process();
}

void PinchInputModule::ProcessPinch(const Pointer& first, const Pointer& second) {
    const Handle<Object> underFirst = EventSystem::Current().Pick(first.Position).Target;
    const Handle<Object> underSecond = EventSystem::Current().Pick(second.Position).Target;

    if ((HasBegunOrMoved(first) || HasBegunOrMoved(second)) && underFirst && underSecond) {
        _isPinching = true;
        _pinch.position = Input::Current().MousePosition();
        // Positions less their deltas are those before this frame's movement: fingers that were
        // 200 pixels apart and are now 180 apart give 20, and spreading fingers give a negative
        // value.
        _pinch.PinchDelta = glm::distance(first.Position - first.Delta, second.Position - second.Delta) -
                            glm::distance(first.Position, second.Position);
        SendUpward(underFirst.Get(), &IPinchHandler::OnPinch, _pinch);
    }

    // The exchange resets the flag, so a pinch ends once, and touches that never pinched send no
    // end.
    if ((first.IsOver() || second.IsOver()) && std::exchange(_isPinching, false)) {
        SendUpward(underFirst.Get(), &IEndPinchHandler::OnEndPinch, _pinch);
    }
}

void PinchInputModule::ProcessLongPress(const Pointer& pointer) {
    PointerEventData& press = GetPointerData(pointer);
    Object* handler = FindHandler<IPointerLongPressHandler>(press.CurrentRaycast.Target.Get());

    // Keeps one hold from being answered again in later frames: a press begun at 4.0 and answered
    // at 4.5 sets _lastClickTime to 4.0, and 4.0 > 4.1 fails from then on.
    const bool isNew = press.ClickTime > _lastClickTime + LeastTimeBetweenLongPresses;
    const bool isLong = Scheduler::Current().UnscaledTime() - press.ClickTime >= LongPressTimeout;
    const bool isStill = press.Position == press.PressPosition && press.IsEligibleForClick;
    if (!isNew || !isLong || !isStill || !handler || press.PointerPress != handler) return;

    _lastClickTime = press.ClickTime;
    // The press has been answered: letting go of it is no tap as well.
    press.IsEligibleForClick = false;
    Send(handler, &IPointerLongPressHandler::OnPointerLongPress, press);
}

} // namespace client

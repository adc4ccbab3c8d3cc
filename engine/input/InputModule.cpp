/*
 * Turns the frame's input into calls on the handlers of objects. Each pointer has one event
 * record, kept by its id from press to release, so the targets found at the press still get the
 * later events wherever the pointer goes. Drag may take the press from its object and rule out the
 * click, and Release settles what is left. Scrolling goes to what lies under the pointer, keys to
 * the selected object.
 */
#include "engine/input/InputModule.h"

#include "engine/input/Dispatch.h"
#include "engine/input/EventSystem.h"
#include "engine/tasks/Scheduler.h"

namespace engine {
namespace {

/// The longest time, in seconds, between the presses of a double tap, and their greatest distance in drag thresholds.
constexpr double DoubleTapTime = 0.35;
constexpr float DoubleTapReach = 6;

} // namespace

void InputModule::Process() {
    // Keys go first, so they reach the object that was selected before this frame's presses move
    // the selection.
    ProcessKeyboard();
    for (const Pointer& pointer : Input::Current().Pointers()) ProcessPointer(pointer);
    ProcessScroll();
}

PointerEventData& InputModule::GetPointerData(const Pointer& pointer) {
    PointerEventData& event = _pointers[pointer.Id];
    event.Button = pointer.Button();
    event.Position = pointer.Position;
    event.Delta = pointer.Delta;
    event.CurrentRaycast = EventSystem::Current().Pick(pointer.Position);
    event.IsUsed = false;
    return event;
}

void InputModule::Abandon(const Pointer& pointer) {
    const auto found = _pointers.find(pointer.Id);
    if (found == _pointers.end()) return;

    // Cleared before Release, so a cancelled pointer still sends OnPointerUp and OnEndDrag but no
    // click.
    found->second.IsEligibleForClick = false;
    Release(found->second);
    _pointers.erase(found);
}

void InputModule::ProcessPointer(const Pointer& pointer) {
    if (pointer.Phase == PointerPhase::Cancelled) return Abandon(pointer);

    PointerEventData& event = GetPointerData(pointer);
    if (pointer.Phase == PointerPhase::Began) Press(event);
    if (event.IsPressed && pointer.Delta != Vec2(0)) Drag(event);
    if (pointer.Phase == PointerPhase::Ended) {
        Release(event);
        _pointers.erase(pointer.Id);
    }
}

void InputModule::Press(PointerEventData& event) {
    EventSystem& events = EventSystem::Current();
    const Handle<Object> hit = event.CurrentRaycast.Target;

    event.IsPressed = true;
    event.IsEligibleForClick = true;
    event.PressPosition = event.Position;
    event.PressRaycast = event.CurrentRaycast;
    event.ClickTime = Scheduler::Current().UnscaledTime();
    event.PointerClick = FindHandler<IPointerClickHandler>(hit.Get());
    event.PointerDrag = FindHandler<IDragHandler>(hit.Get());
    Object* down = FindHandler<IPointerDownHandler>(hit.Get());
    // An object that only takes clicks stands in as the press target, so that repeated taps on it
    // are counted too.
    event.PointerPress = down ? down : event.PointerClick.Get();

    // Measured from the previous press, not the first: presses at 1.0, 1.2 and 1.5 seconds on one
    // target count 1, 2 and 3. With a drag threshold of 10 the reach is 60 pixels.
    const bool isRepeat = event.PointerPress == _lastTap.Target && event.ClickTime - _lastTap.Time < DoubleTapTime &&
                          glm::distance(event.Position, _lastTap.Position) <= DoubleTapReach * events.DragThreshold;
    event.ClickCount = isRepeat ? _lastTap.Count + 1 : 1;
    _lastTap = {event.PointerPress, event.Position, event.ClickTime, event.ClickCount};

    events.SetSelected(FindHandler<ISelectHandler>(hit.Get()));
    Send(down, &IPointerDownHandler::OnPointerDown, event);
}

void InputModule::Drag(PointerEventData& event) {
    if (!event.PointerDrag || event.Button != PointerButton::Left) return;

    if (!event.IsDragging) {
        // The distance is from the press, not this frame's step: at a threshold of 10, being 6 and
        // then 9 pixels away does nothing, and 10 starts the drag.
        if (glm::distance(event.Position, event.PressPosition) < EventSystem::Current().DragThreshold) return;

        _lastTap = {};
        event.IsDragging = true;
        event.IsEligibleForClick = false;
        // Another object's press ends here, and emptying PointerPress keeps Release from sending
        // it OnPointerUp again. An object that takes both keeps its press until the release.
        if (event.PointerPress != event.PointerDrag) {
            Send(std::exchange(event.PointerPress, {}).Get(), &IPointerDownHandler::OnPointerUp, event);
        }
        Send(event.PointerDrag.Get(), &IDragHandler::OnBeginDrag, event);
    }
    Send(event.PointerDrag.Get(), &IDragHandler::OnDrag, event);
}

void InputModule::Release(PointerEventData& event) {
    if (!std::exchange(event.IsPressed, false)) return;

    Send(event.PointerPress.Get(), &IPointerDownHandler::OnPointerUp, event);

    // Handlers are compared, not the objects hit, so a press on one child of a button and a
    // release on another still clicks the button.
    const Object* releasedOver = FindHandler<IPointerClickHandler>(event.CurrentRaycast.Target.Get());
    if (event.IsEligibleForClick && event.PointerClick == releasedOver) {
        Send(event.PointerClick.Get(), &IPointerClickHandler::OnPointerClick, event);
    }
    if (event.IsDragging) Send(event.PointerDrag.Get(), &IDragHandler::OnEndDrag, event);
}

void InputModule::ProcessScroll() const {
    const Input& input = Input::Current();
    if (input.ScrollDelta() == Vec2(0)) return;

    PointerEventData event{.Position = input.MousePosition(), .ScrollDelta = input.ScrollDelta()};
    event.CurrentRaycast = EventSystem::Current().Pick(event.Position);
    SendUpward(event.CurrentRaycast.Target.Get(), &IScrollHandler::OnScroll, event);
}

void InputModule::ProcessKeyboard() const {
    EventSystem& events = EventSystem::Current();
    Input& input = Input::Current();
    for (const Input::Keystroke& keystroke : input.Keystrokes()) {
        if (const auto* text = std::get_if<std::string>(&keystroke)) {
            Send(events.Selected(), &ITextInputHandler::OnTextInput, *text);
            continue;
        }

        const Key key = std::get<Key>(keystroke);
        // A field being typed in keeps the back key, its release included.
        if (key == Key::Back && events.IsTyping()) input.ConsumeBackKey();
        // Sent after the check for typing, as OnKey may move the selection and so change the
        // answer.
        Send(events.Selected(), &ITextInputHandler::OnKey, key);
    }

    // The back key acts as it is let go, not while it is held.
    if (!input.WasBackKeyReleased() || events.IsTyping()) return;
    // A selected object that takes no back key, such as a counter that shows its tip, leaves it to the default.
    Object* selected = events.Selected();
    // Only a handler on the selected object itself counts; if just a parent has one, the default
    // gets the event instead.
    Send(FindHandler<ICancelHandler>(selected) == selected ? selected : events.DefaultSelected(),
         &ICancelHandler::OnCancel);
}

} // namespace engine

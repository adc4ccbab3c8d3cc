/*
 * Passes pointer calls straight on to its events. Unlike a control it tests neither an
 * interactable flag nor the button, so listeners must check the button themselves.
 */
#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// Reports presses and clicks on a box that is no control.
class EventTrigger : public Widget, public IPointerDownHandler, public IPointerClickHandler {
public:
    // Listeners share the handler's own event data, so a change made by one is seen by the next.
    Event<PointerEventData&> PointerDown;
    Event<PointerEventData&> PointerUp;
    Event<PointerEventData&> PointerClick;

    void OnPointerDown(PointerEventData& event) override { PointerDown.Raise(event); }
    void OnPointerUp(PointerEventData& event) override { PointerUp.Raise(event); }
    void OnPointerClick(PointerEventData& event) override { PointerClick.Raise(event); }

protected:
    void OnEnable() override { GetBox().IsTapTarget = true; }
};

} // namespace engine::ui

#pragma once

#include "client/core/Namespaces.h"
#include "engine/ui/controls/Button.h"

namespace client {

/// A button that also reports the right and the middle mouse button.
class ButtonInputButtonDifferentiated : public ui::Button {
public:
    Event<> onRightClick;
    Event<> onMiddleClick;

    void OnPointerClick(PointerEventData& event) override {
        if (!IsActiveAndEnabled() || !IsInteractable()) return;

        switch (event.Button) {
        case PointerButton::Left: return Clicked.Raise();
        case PointerButton::Right: return onRightClick.Raise();
        case PointerButton::Middle: return onMiddleClick.Raise();
        }
    }
};

} // namespace client

/*
 * Raises `Clicked` for a left click while interactable, by the base class's `Accepts` test.
 */
#pragma once

#include "engine/ui/controls/Control.h"

namespace engine::ui {

class Button : public Control, public IPointerClickHandler {
public:
    Event<> Clicked;

    void OnPointerClick(PointerEventData& event) override {
        if (Accepts(event)) Clicked.Raise();
    }
};

} // namespace engine::ui

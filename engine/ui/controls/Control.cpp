/*
 * Turns presses and the interactable flag into the box's look, through `ShowState`.
 */
#include "engine/ui/controls/Control.h"

namespace engine::ui {

void Control::SetInteractable(bool interactable) {
    // A control switched off while held also stops sinking in.
    if (std::exchange(_isInteractable, interactable) != interactable) ShowState(false);
}

void Control::OnPointerDown(PointerEventData&) {
    ShowState(_isInteractable);
}

void Control::OnPointerUp(PointerEventData&) {
    ShowState(false);
}

void Control::OnEnable() {
    // Set even when not interactable, so the control still catches taps.
    GetBox().IsTapTarget = true;
    ShowState(false);
}

void Control::ShowState(bool isPressed) {
    GetBox().IsPressedIn = isPressed && SinksWhenPressed;
    if (GreysWhenDisabled) GetBox().IsGreyed = !_isInteractable;
    if (DisabledLook) DisabledLook->SetActive(!_isInteractable);
}

} // namespace engine::ui

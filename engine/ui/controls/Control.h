#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// Base of what the player presses. It sinks in while pressed and turns grey while it cannot be used; then it still
/// swallows taps.
class Control : public Widget, public IPointerDownHandler {
public:
    bool SinksWhenPressed = true;
    bool GreysWhenDisabled = true;

    /// Shown exactly while the control is not interactable; optional.
    Handle<Object> DisabledLook;

    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool interactable);

    void OnPointerDown(PointerEventData& event) override;
    void OnPointerUp(PointerEventData& event) override;

protected:
    void OnEnable() override;

    bool Accepts(const PointerEventData& event) const { return _isInteractable && event.Button == PointerButton::Left; }

private:
    void ShowState(bool isPressed);

    bool _isInteractable = true;
};

} // namespace engine::ui

#pragma once

#include "engine/ui/controls/Control.h"

#include <vector>

namespace engine::ui {

class Toggle;

/// Keeps at most one of its toggles on.
class ToggleGroup : public Component {
public:
    /// Whether a tap may switch off the toggle that is on. Code always may.
    bool AllowsSwitchOff = false;

private:
    friend class Toggle;

    Handle<Toggle> _current;
};

class Toggle : public Control, public IPointerClickHandler {
public:
    Event<bool> ValueChanged;

    /// Shown while the toggle is on, and while it is off; both optional.
    Handle<Object> OnLook;
    Handle<Object> OffLook;

    bool IsOn() const { return _isOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }

    ToggleGroup* Group() const { return _group.Get(); }
    void SetGroup(Handle<ToggleGroup> group);

    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnEnable() override;

private:
    void Set(bool isOn, bool notifies);
    void TakeOverGroup(bool notifies);
    void ShowValue() const;

    Handle<ToggleGroup> _group;
    bool _isOn = false;
};

} // namespace engine::ui

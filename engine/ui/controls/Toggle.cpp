/*
 * Keeps an on/off value, and has a toggle that comes on switch off the one its group had on
 * before.
 */
#include "engine/ui/controls/Toggle.h"

namespace engine::ui {

void Toggle::SetGroup(Handle<ToggleGroup> group) {
    _group = std::move(group);
    TakeOverGroup(true);
}

void Toggle::OnPointerClick(PointerEventData& event) {
    const bool mustStayOn = _isOn && _group && !_group->AllowsSwitchOff;
    if (Accepts(event) && !mustStayOn) SetIsOn(!_isOn);
}

void Toggle::OnEnable() {
    Control::OnEnable();
    ShowValue();
}

void Toggle::Set(bool isOn, bool notifies) {
    // Also ends the calls between toggles of a group, as switching off one already off does
    // nothing.
    if (std::exchange(_isOn, isOn) == isOn) return;

    ShowValue();
    TakeOverGroup(notifies);
    if (notifies) ValueChanged.Raise(isOn);
}

void Toggle::TakeOverGroup(bool notifies) {
    if (!_isOn || !_group) return;

    const Handle<Toggle> previous = std::exchange(_group->_current, this);
    // A toggle that has since moved to another group is left alone.
    if (previous && previous != this && previous->_group == _group) previous->Set(false, notifies);
}

void Toggle::ShowValue() const {
    if (OnLook) OnLook->SetActive(_isOn);
    if (OffLook) OffLook->SetActive(!_isOn);
}

} // namespace engine::ui

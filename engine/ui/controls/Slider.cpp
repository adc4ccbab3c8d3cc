/*
 * Keeps a value within its limits and shows it through the fill and the knob.
 */
#include "engine/ui/controls/Slider.h"

#include <cmath>

namespace engine::ui {

void Slider::SetValue(float value) {
    // Rounded before limiting, so a fractional limit wins: 2.7 with a maximum of 2.5 becomes 3,
    // then 2.5.
    value = std::fmax(std::fmin(_wholeNumbers ? std::round(value) : value, _max), _min);
    const bool hasChanged = std::exchange(_value, value) != value;

    // Shown even if unchanged, as new limits move the knob.
    ShowValue();
    if (hasChanged) ValueChanged.Raise(value);
}

void Slider::SetRange(float min, float max) {
    _min = min;
    _max = max;
    SetValue(_value);
}

void Slider::SetWholeNumbers(bool wholeNumbers) {
    _wholeNumbers = wholeNumbers;
    SetValue(_value);
}

void Slider::OnDrag(PointerEventData& event) {
    if (!Knob || !Accepts(event)) return;

    const Rect track = Knob->GetObject().Parent()->Require<Box>().ScreenRect();
    // On a track from 100 to 300, a pointer at 150 gives a quarter.
    if (track.Width() > 0) SetValue(Lerp(_min, _max, (event.Position.x - track.Min.x) / track.Width()));
}

void Slider::OnEnable() {
    if (Knob) Control::OnEnable();
    ShowValue();
}

void Slider::ShowValue() const {
    const Vec2 point(NormalizedValue(), Center.y);
    if (Fill) Fill->FillAmount = point.x;
    if (Knob) Knob->SetAnchors({point, point});
}

} // namespace engine::ui

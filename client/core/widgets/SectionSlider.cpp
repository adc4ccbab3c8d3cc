/*
 * Sizes overlapping sections against one fill rectangle. Set clamps a value and stores it, and
 * UpdateVisuals turns the stored values into shares of the rectangle's width. The setters compare
 * with the present state first and redraw only on a change. A resize of the rectangle redraws as
 * well, through the subscription that UpdateCachedReferences keeps.
 */
#include "client/core/widgets/SectionSlider.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace client {

namespace {

bool AreAlmostEqual(float a, float b) {
    const float tolerance = 0.000001f * std::max(std::abs(a), std::abs(b));
    // The floor matters at zero: for 0 and 0 the relative tolerance is 0, and 0 < 0 would call
    // them different.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

float SquaredDistance(Color a, Color b) {
    const auto square = [](float value) { return value * value; };
    return square(a.R - b.R) + square(a.G - b.G) + square(a.B - b.B) + square(a.A - b.A);
}

} // namespace

void SectionSlider::SetWholeNumbers(bool wholeNumbers) {
    if (wholeNumbers == _wholeNumbers) return;

    _wholeNumbers = wholeNumbers;
    UpdateVisuals();
}

void SectionSlider::SetBackgroundColor(Color color) {
    if (SquaredDistance(color, _backgroundColor) < Epsilon * Epsilon) return;

    _backgroundColor = color;
    UpdateVisuals();
}

void SectionSlider::SetFillRect(Handle<ui::Box> fillRect) {
    if (fillRect == _fillRect) return;

    _fillRect = std::move(fillRect);
    // Must come before the redraw, which would otherwise colour the former rectangle's image.
    UpdateCachedReferences();
    UpdateVisuals();
}

void SectionSlider::Set(std::size_t sectionId, float input) {
    const float value = ClampValue(input);
    if (sectionId >= Sections.size() || std::abs((*this)[sectionId] - value) < Epsilon) return;

    _values.resize(Sections.size());
    _values[sectionId] = value;
    UpdateVisuals();
}

float SectionSlider::GetNormalizedValue(std::size_t sectionId) const {
    if (sectionId >= Sections.size() || AreAlmostEqual(_minValue, _maxValue)) return 0;

    // Stored values are not clamped again when a limit moves, so the ratio is: a value of 10
    // between 0 and a maximum lowered to 5 gives 2, then 1.
    return std::fmin(std::fmax(((*this)[sectionId] - _minValue) / (_maxValue - _minValue), 0.f), 1.f);
}

float SectionSlider::ClampValue(float input) const {
    const float value = input < _minValue ? _minValue : std::min(input, _maxValue);
    // With the default rounding mode halves go to the even number: 2.5 becomes 2 and 3.5 becomes
    // 4.
    return _wholeNumbers ? std::nearbyint(value) : value;
}

void SectionSlider::UpdateVisuals() {
    if (!_fillRect) return;

    for (std::size_t i = 0; i < Sections.size(); ++i) {
        if (Sections[i]) Sections[i]->SetSize(_fillRect->Size() * Vec2(GetNormalizedValue(i), 1));
    }
    if (_fillImage) _fillImage->SetColor(_backgroundColor);
}

void SectionSlider::OnEnable() {
    UpdateCachedReferences();
    UpdateVisuals();
}

void SectionSlider::SetLimit(float& limit, float value) {
    if (std::abs(limit - value) <= Epsilon) return;

    limit = value;
    UpdateVisuals();
}

void SectionSlider::UpdateCachedReferences() {
    _fillImage = _fillRect ? _fillRect->GetObject().Get<ui::Image>() : nullptr;
    _resizing = _fillRect ? _fillRect->Resized.Subscribe(this, &SectionSlider::UpdateVisuals) : Subscription();
}

} // namespace client

#pragma once

#include "engine/ui/controls/Control.h"
#include "engine/ui/graphics/Image.h"

namespace engine::ui {

/// A value between two limits, shown from left to right. Without a knob it is a bar that taps pass through.
class Slider : public Control, public IDragHandler {
public:
    Event<float> ValueChanged;

    Handle<Image> Fill;

    /// Travels the width of its parent.
    Handle<Box> Knob;

    float Value() const { return _value; }

    /// Kept within the limits.
    void SetValue(float value);

    float MinValue() const { return _min; }
    float MaxValue() const { return _max; }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool wholeNumbers);

    /// From 0 to 1; 0 when the limits meet.
    float NormalizedValue() const { return _max > _min ? (_value - _min) / (_max - _min) : 0; }

    void OnPointerDown(PointerEventData& event) override { OnDrag(event); }
    void OnDrag(PointerEventData& event) override;

protected:
    void OnEnable() override;

private:
    void ShowValue() const;

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
};

} // namespace engine::ui

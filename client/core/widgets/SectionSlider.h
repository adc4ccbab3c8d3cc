#pragma once

#include "client/core/Namespaces.h"
#include "engine/ui/graphics/Image.h"

#include <vector>

namespace client {

/// A bar of overlapping sections, each with its own value between a common minimum and maximum.
class SectionSlider : public Component {
public:
    /// Below this, a difference is no change.
    static constexpr float Epsilon = 0.00001f;

    /// One for each value; an empty one is skipped.
    std::vector<Handle<ui::Box>> Sections;

    // Changing these three redraws and leaves the values as they are.
    float MinValue() const { return _minValue; }
    void SetMinValue(float value) { SetLimit(_minValue, value); }
    float MaxValue() const { return _maxValue; }
    void SetMaxValue(float value) { SetLimit(_maxValue, value); }
    bool WholeNumbers() const { return _wholeNumbers; }
    void SetWholeNumbers(bool wholeNumbers);

    /// The colour of the fill rectangle's image, if it has one.
    Color BackgroundColor() const { return _backgroundColor; }
    void SetBackgroundColor(Color color);

    /// Its size is that of a full section.
    ui::Box* FillRect() const { return _fillRect.Get(); }
    void SetFillRect(Handle<ui::Box> fillRect);

    /// 0 for a section that does not exist.
    float operator[](std::size_t sectionId) const { return sectionId < _values.size() ? _values[sectionId] : 0; }

    /// Ignores a section that does not exist.
    void Set(std::size_t sectionId, float input);

    float GetNormalizedValue(std::size_t sectionId) const;
    float ClampValue(float input) const;
    void UpdateVisuals();

protected:
    void OnEnable() override;

private:
    void SetLimit(float& limit, float value);
    void UpdateCachedReferences();

    Handle<ui::Box> _fillRect;
    Handle<ui::Image> _fillImage;
    Subscription _resizing;
    Color _backgroundColor;
    float _minValue = 0;
    float _maxValue = 1;
    bool _wholeNumbers = false;
    std::vector<float> _values;
};

} // namespace client

#pragma once

#include "client/core/Namespaces.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Element.h"

namespace engine {
class Camera;
}

namespace client {

class SectionSlider;

/// The hit-point bar over a unit: the health left, and after it, for a moment, the part just lost.
class UnitBars final : public Component {
public:
    static constexpr Vec2 Size{178, 26};

    /// Section 0 is the health left, section 1 the part just lost.
    Handle<SectionSlider> Slider;

    /// Hidden until the unit is first hurt. It stands on a world canvas of its own, so that it goes with the unit.
    static UnitBars& Make(Object& unit, float height, engine::Camera& camera);

    /// Takes the bar and its canvas away at once.
    void Remove();

    void SetHPValues(int maxHP, int currentHP);
    /// Ends when the lost part has shrunk away.
    Task<> AnimateHPChange(int to, CancellationToken cancellation);

private:
    void Show();

    Tween _transition;
};

ui::Element UnitBarsTemplate(UnitBars& bars);

} // namespace client

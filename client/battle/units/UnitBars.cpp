/*
 * Builds and drives the bar over a unit, as a slider of two sections on a canvas that is a child
 * of the unit. `SetHPValues` sets the values at once, while `AnimateHPChange` shows a loss and
 * lets it shrink away.
 */
#include "client/battle/units/UnitBars.h"

#include "client/core/kit/Bars.h"
#include "client/core/kit/Theme.h"
#include "client/core/widgets/SectionSlider.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

#include <cmath>

namespace client {

namespace {

constexpr std::size_t Health = 0;
constexpr std::size_t Lost = 1;

} // namespace

UnitBars& UnitBars::Make(Object& unit, float height, engine::Camera& camera) {
    Object& canvas = unit.CreateChild("Bars");
    canvas.SetLocalPosition(Vec3(0, height, -1));
    canvas.Add<ui::WorldCanvas>(camera);
    UnitBars& bars = ui::TemplateOf(UnitBarsTemplate)(canvas);
    // The bar starts inactive; `SetHPValues` or `AnimateHPChange` turns it on through `Show`.
    bars.GetObject().SetActive(false);
    return bars;
}

void UnitBars::Remove() {
    // The parent is the canvas that `Make` created, so destroying it takes the bar along.
    if (Object* canvas = GetObject().Parent()) canvas->DestroyImmediately();
}

void UnitBars::Show() {
    if (!GetObject().IsActiveSelf()) GetObject().SetActive(true);
}

void UnitBars::SetHPValues(int maxHP, int currentHP) {
    Slider->SetMaxValue(static_cast<float>(maxHP));
    Slider->Set(Health, static_cast<float>(currentHP));
    Slider->Set(Lost, 0);
    // At full health the bar stays as it was, but 80 of 100 shows it at once.
    if (maxHP != currentHP) Show();
}

Task<> UnitBars::AnimateHPChange(int to, CancellationToken cancellation) {
    const float old = (*Slider)[Health];
    // A difference of less than one point ends here, without showing the bar.
    if (std::abs(old - static_cast<float>(to)) < 1) co_return;

    Show();
    Slider->Set(Health, static_cast<float>(to));
    // Going from 100 to 70 puts health at 70 at once and the lost part at 30, which then shrinks
    // to 0.
    Slider->Set(Lost, old - static_cast<float>(to));

    // A later change restarts the same shrinking, so only the latest one shows.
    _transition.Kill();
    _transition =
        Tween::To(
            *this, [this] { return (*Slider)[Lost]; }, [this](float lost) { Slider->Set(Lost, lost); }, 0.f, 1.f)
            .SetDelay(0.3f)
            .KillOn(cancellation);
    co_await _transition;
}

ui::Element UnitBarsTemplate(UnitBars& bars) {
    return ui::Column({kit::GainBar(bars.Slider, {kit::colors::Green, kit::colors::Red})
                           .Size(UnitBars::Size.x, UnitBars::Size.y)
                           .Named("Slider")})
        .Centered()
        .Free();
}

} // namespace client

#pragma once

#include "client/core/kit/Texts.h"
#include "client/core/widgets/Advantage.h"
#include "client/core/widgets/SectionSlider.h"
#include "client/core/widgets/TimerSlider.h"
#include "engine/ui/controls/Slider.h"

// Bars are as wide as their room. `.Holding({BarLabel(...)})` writes on one, and `.Height(ThinBar)` slims it.
namespace client::kit {

inline constexpr float ThinBar = 24;

/// A slider that only shows its value.
ui::Element Bar(ui::Slot<ui::Slider> slider, Color color = colors::Teal);

/// One section for each colour; the first is drawn in front.
ui::Element SectionBar(ui::Slot<SectionSlider> slider, std::vector<Color> sections = {colors::Teal});

/// One section for each colour, each beginning where the one before ends: a value and what is added to it.
ui::Element GainBar(ui::Slot<SectionSlider> slider, std::vector<Color> sections);

/// A countdown with the remaining time written on it.
ui::Element TimerBar(ui::Slot<TimerSlider> slider);

ui::Element BarLabel(const Words& words);

/// A row of a construction's screen, with two sections: what it gives, and what the next level adds.
ui::Element AdvantageRow(ui::Slot<Advantage> row);

// What bars are made of.
ui::Element BarTrack(std::vector<ui::Element> children);
ui::Element BarFill(Color color);

} // namespace client::kit

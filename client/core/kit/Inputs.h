#pragma once

#include "client/core/kit/Texts.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Slider.h"

namespace client::kit {

ui::Element TextField(ui::Slot<ui::TextField> field, const Words& placeholder);
ui::Element TextArea(ui::Slot<ui::TextField> field, const Words& placeholder);

/// For options that follow the language, go on with `.Add<LocalizedDropdown>(screen.Member)`.
ui::Element Dropdown(ui::Slot<ui::Dropdown> dropdown);

ui::Element Slider(ui::Slot<ui::Slider> slider);

} // namespace client::kit

/*
 * Fills a row with either a progress bar or a line of icons. Each loader prepares its own part
 * first and switches the mode last, which shows that part and hides the other.
 */
#include "client/core/widgets/Advantage.h"

#include "client/core/assets/ResourceManager.h"
#include "engine/ui/Elements.h"

#include <stdexcept>

namespace client {

void Advantage::ChangeMode(AdvantageMode mode) {
    // Checked before anything changes, so a bad mode leaves the row as it was.
    if (mode != AdvantageMode::ProgressBar && mode != AdvantageMode::Icons) throw std::out_of_range("mode");

    Slider->SetActive(mode == AdvantageMode::ProgressBar);
    TextLocalized->SetActive(mode == AdvantageMode::ProgressBar);
    Units->SetActive(mode == AdvantageMode::Icons);
}

void Advantage::LoadIcons(const std::vector<std::string>& icons) {
    // The row's height caps the width of new icons; without a positive height they get no cap.
    const float side = Units->Require<ui::Box>().GetPlacement().Size.y;
    const ui::Element icon = ui::Picture().Named("Advantage");
    while (Units->Children().size() < icons.size()) (side > 0 ? icon.MaxWidth(side) : icon).Build(*Units);

    // Surplus icons are hidden and kept for reuse: two paths after five leave three inactive.
    for (std::size_t i = 0; i < Units->Children().size(); ++i) {
        Object& child = *Units->Children()[i];
        if (i < icons.size()) child.Require<ui::Image>().SetSprite(ResourceManager::LoadSpriteOrDefault(icons[i]));
        child.SetActive(i < icons.size());
    }
    ChangeMode(AdvantageMode::Icons);
}

void Advantage::LoadProgressBar(int min, int max, const std::vector<float>& values) {
    Slider->SetMinValue(static_cast<float>(min));
    Slider->SetMaxValue(static_cast<float>(max));
    for (std::size_t i = 0; i < values.size(); ++i) Slider->Set(i, values[i]);
    ChangeMode(AdvantageMode::ProgressBar);
}

} // namespace client

#pragma once

#include "client/core/widgets/SectionSlider.h"
#include "engine/ui/graphics/LocalizedText.h"

#include <string>
#include <vector>

namespace client {

/// A row of a construction's screen that shows either a bar or a line of icons.
class Advantage : public Component {
public:
    enum class AdvantageMode { ProgressBar, Icons };

    // The screen fills these three.
    Handle<ui::Image> Icon;
    Handle<ui::LocalizedText> LabelLocalized;
    Handle<ui::LocalizedText> TextLocalized;

    Handle<SectionSlider> Slider;
    Handle<Object> Units;

    void ChangeMode(AdvantageMode mode);

    /// Takes the paths of sprites.
    void LoadIcons(const std::vector<std::string>& icons);
    void LoadProgressBar(int min, int max, const std::vector<float>& values);
};

} // namespace client

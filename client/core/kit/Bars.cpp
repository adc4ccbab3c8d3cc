/*
 * Builds bars from a padded track and tinted fills, and binds those fills to the widget embedded
 * with them. Sectioned bars also tell their widget which area the fills lie in. The timer bar and
 * the advantage row are put together from the simpler bars.
 */
#include "client/core/kit/Bars.h"

#include "client/core/kit/Surfaces.h"

namespace client::kit {

ui::Element Bar(ui::Slot<ui::Slider> slider, Color color) {
    return ui::Embed<ui::Slider>(std::move(slider),
                                 [color](ui::Slider& made) { return BarTrack({BarFill(color).Bind(made.Fill)}); });
}

ui::Element SectionBar(ui::Slot<SectionSlider> slider, std::vector<Color> sections) {
    return ui::Embed<SectionSlider>(std::move(slider), [sections = std::move(sections)](SectionSlider& made) {
        // Each fill below binds to its own entry, so the entries must exist first.
        made.Sections.resize(sections.size());

        std::vector<ui::Element> fills;
        // The condition tests i before counting it down, so three colours give 2, 1, 0 and an
        // empty list gives no turn. Section 0 is added last and so lies on top.
        for (std::size_t i = sections.size(); i-- > 0;) {
            fills.push_back(BarFill(sections[i]).Anchors().AlignX(0).Width(0).Bind(made.Sections[i]));
        }
        // The inner stack serves as the fill area, which leaves out the track's padding of 4.
        return BarTrack({ui::Stack(fills).With<ui::Box>([&made](ui::Box& area) { made.SetFillRect(area); })});
    });
}

ui::Element GainBar(ui::Slot<SectionSlider> slider, std::vector<Color> sections) {
    return ui::Embed<SectionSlider>(std::move(slider), [sections = std::move(sections)](SectionSlider& made) {
        made.Sections.resize(sections.size());

        // Each section hangs from the right end of the one before it.
        ui::Element chain;
        // Runs from the last section to the first, since a fill takes its finished successor as a
        // child: of three, 2 goes into 1, then 1 into 0.
        for (std::size_t i = sections.size(); i-- > 0;) {
            ui::Element fill = BarFill(sections[i]).Width(0).Bind(made.Sections[i]);
            fill = i == 0 ? fill.Anchors().AlignX(0) : fill.Pin(ui::Right, ui::Left);
            chain = i + 1 < sections.size() ? fill.Holding({chain}) : fill;
        }
        return BarTrack({ui::Stack({chain}).With<ui::Box>([&made](ui::Box& area) { made.SetFillRect(area); })});
    });
}

ui::Element TimerBar(ui::Slot<TimerSlider> slider) {
    return ui::Embed<TimerSlider>(std::move(slider), [](TimerSlider& made) {
        return Bar(made.Slider, colors::Green).Holding({BarLabel(made.Time).Named("Time")}).Named("TimerSlider");
    });
}

ui::Element BarLabel(const Words& words) {
    return SmallNumber(words).Anchors().Margin({TightGap, 0});
}

ui::Element AdvantageRow(ui::Slot<Advantage> row) {
    return ui::Embed<Advantage>(std::move(row), [](Advantage& made) {
        return ListRow({
            Icon(made.Icon, MediumIcon),
            ui::Column({
                           ui::Row({Body(made.LabelLocalized).MaxLines(1).Flex(),
                                    Body(made.TextLocalized).MaxLines(1).Tint(colors::Accent).Named("Value")}),
                           GainBar(made.Slider, {colors::Teal, colors::Green}).Height(ThinBar),
                           ui::Row().Gap(TightGap).Height(MediumIcon).Bind(made.Units).Hidden().Named("Units"),
                       })
                .Gap(4)
                .Centered()
                .Flex(),
        });
    });
}

// The height of 44 is a default: AdvantageRow sets ThinBar on its finished bar instead.
ui::Element BarTrack(std::vector<ui::Element> children) {
    return ui::Stack(std::move(children)).Background("Sprites/Ui/bar_track").Padding(4).MinSize(120, 0).Height(44);
}

ui::Element BarFill(Color color) {
    return ui::Element().Background("Sprites/Ui/bar_fill").Tint(color).Named("Fill");
}

} // namespace client::kit

/*
 * Builds text fields, dropdowns and sliders in one shared style. The dropdown and the slider
 * configure their control inside ui::Embed and bind its handles to the parts they create. The
 * dropdown also receives the looks of its list and options.
 */
#include "client/core/kit/Inputs.h"

#include "client/core/kit/Bars.h"
#include "client/core/kit/Surfaces.h"

namespace client::kit {

namespace {

constexpr const char* FieldSprite = "Sprites/Ui/field";

ui::Element Field(ui::Slot<ui::TextField> field, const Words& placeholder, bool isMultiLine) {
    const ui::Element hint = Body(placeholder).Tint(colors::Faint.WithAlpha(0.7f)).Named("Placeholder");
    return ui::Editable(std::move(field), styles::Body, hint, isMultiLine).Background(FieldSprite).Padding({24, 18});
}

// Makes the row of one option. The picture is left out when the option has none, and the flexible
// text pushes the tick of the chosen option to the far end.
ui::Element OptionLook(const ui::Dropdown::Option& option, bool isChosen) {
    std::vector<ui::Element> cells;
    if (option.Image) {
        cells.push_back(Icon("").With<ui::Image>([sprite = option.Image](auto& image) { image.SetSprite(sprite); }));
    }
    cells.push_back(Body(Words::Plain(option.Text)).Tint(isChosen ? colors::Accent : colors::Text).Flex());
    if (isChosen) cells.push_back(Icon(glyphs::Tick).Tint(colors::Teal));
    return ui::Row(cells).Padding({Gap, 0}).Height(TouchSize).Margin({0, -TightGap}).Add<ButtonClickSound>();
}

} // namespace

ui::Element TextField(ui::Slot<ui::TextField> field, const Words& placeholder) {
    return Field(std::move(field), placeholder, false).Height(TouchSize);
}

ui::Element TextArea(ui::Slot<ui::TextField> field, const Words& placeholder) {
    // The height is a minimum here, where a single-line field has a fixed one.
    return Field(std::move(field), placeholder, true).MinSize(0, 220);
}

ui::Element Dropdown(ui::Slot<ui::Dropdown> dropdown) {
    return ui::Embed<ui::Dropdown>(std::move(dropdown), [](ui::Dropdown& made) {
        made.ListLook = ui::Element().Background("Sprites/Ui/note").Padding(Gap).BlockTaps();
        // The function itself is handed over, so the dropdown can build a row for any option,
        // chosen or not.
        made.OptionLook = OptionLook;
        return ui::Row({Icon(made.CaptionImage).Hidden(), Body(made.CaptionText).MaxLines(1).Flex().Named("Caption"),
                        Icon(glyphs::Down, 44).Tint(colors::Brass)})
            .Background(FieldSprite)
            .Padding({24, 0})
            .MinSize(WideCard, 0)
            .Height(TouchSize);
    });
}

ui::Element Slider(ui::Slot<ui::Slider> slider) {
    constexpr float KnobSize = 72;

    return ui::Embed<ui::Slider>(std::move(slider), [](ui::Slider& made) {
        // A slider is held down while it is dragged, so the press effect is turned off.
        made.SinksWhenPressed = false;
        const ui::Element knob = Icon("Sprites/Ui/knob", KnobSize).Pin(ui::Left, ui::Center).Bind(made.Knob);
        // The knob is pinned by its centre, so at either end half of it, 72 / 2 = 36, reaches past
        // the track. The side padding keeps that half inside the control.
        return ui::Stack({BarTrack({BarFill(colors::Teal).Bind(made.Fill), knob})})
            .Padding({KnobSize / 2, 0})
            .Height(TouchSize);
    });
}

} // namespace client::kit

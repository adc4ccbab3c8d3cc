/*
 * Composes the ready-made elements out of `Element`'s own steps and a few components. Defaults
 * such as the gap are ordinary steps, so a caller's later step overrides them. `Scrolling` and
 * `Editable` go through `Embed`, because their descriptions bind handles of a component that
 * exists only once the object is being made.
 */
#include "engine/ui/Elements.h"

#include "engine/ui/lists/ScrollView.h"

namespace engine::ui {

Element Stack(std::vector<Element> children) {
    return Element().Holding(std::move(children));
}

Element Row(std::vector<Element> children) {
    return Stack(std::move(children)).Flowing(Flow::Row).Gap(DefaultGap);
}

Element Column(std::vector<Element> children) {
    return Stack(std::move(children)).Flowing(Flow::Column).Gap(DefaultGap);
}

Element Grid(int columns, std::vector<Element> children) {
    return Stack(std::move(children)).Flowing(Flow::Grid).Gap(DefaultGap).With<Box>([columns](Box& box) {
        // Zero or a negative count becomes one column.
        box.EditArrangement().Columns = std::max(columns, 1);
    });
}

Element Spacer() {
    return Element().Flex();
}

Element Picture(std::string spriteKey) {
    // The mode comes after `Background`, which adds the image that this step requires.
    return Element().Background(std::move(spriteKey)).With<Image>([](Image& image) { image.Mode = ImageMode::Fit; });
}

Element Solid(Color color) {
    return Element().Add<Image>().Tint(color).With<Image>([](Image& image) { image.Mode = ImageMode::Solid; });
}

Element Label(const TextStyle& style, std::string text) {
    return Element().Add<Text>().With<Text>([style, text = std::move(text)](Text& label) {
        label.SetStyle(style);
        label.SetText(text);
    });
}

Element Label(const TextStyle& style, LocalizedString text) {
    return Label(style).Add<LocalizedText>().With<LocalizedText>([text](LocalizedText& label) { label.String = text; });
}

Element Scrolling(Axis direction, Element content) {
    // The content is captured by value and bound anew at each build, so every view gets a handle
    // to its own content.
    return Embed<ScrollView>({}, [=](ScrollView& view) {
        view.Direction = direction;
        return Stack({content.Bind(view.Content)});
    });
}

Element Editable(Slot<TextField> field, TextStyle style, Element placeholder, bool isMultiLine) {
    constexpr Vec2 CaretEms{0.08f, 1.05f};

    // These override the caller's style, and come before the capture below so that label, caret
    // and placeholder agree.
    style.MaxLines = isMultiLine ? 0 : 1;
    style.MinScale = 1;
    style.Align = isMultiLine ? TopLeft : Left;
    style.IsRich = false;

    // The steps below keep references to handles in `made`. `Embed` applies the description at
    // once, while the component exists.
    return Embed<TextField>(std::move(field), [=](TextField& made) {
        made.IsMultiLine = isMultiLine;
        made.SinksWhenPressed = false;

        const Vec2 caretSize = CaretEms * style.Size;
        // At a text size of 50 the caret is 4 wide and 52.5 high. It is free because code places
        // it, and starts hidden.
        const Element caret = Solid(style.Ink).Size(caretSize.x, caretSize.y).Free().Hidden().Bind(made.Caret);
        // The padding leaves a caret's width inside the clipped area, so a caret at the edge of
        // the text is not cut off.
        const Element window =
            Stack({Label(style).Bind(made.Display).Holding({caret})})
                .Padding({caretSize.x, 0})
                .Clip()
                .With<Box>([=](Box& box) { box.EditArrangement().Overflow = isMultiLine ? Vertical : Horizontal; });

        // Anchored, so that the field's size does not follow what is typed.
        return Stack({Stack({placeholder.TextAt(style.Align).Bind(made.Placeholder), window.Anchors()})});
    });
}

} // namespace engine::ui

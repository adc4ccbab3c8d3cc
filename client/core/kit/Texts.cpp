/*
 * Builds the kit's labels, icons and small rows. A Words holds a function from a style to a label
 * instead of a finished element, so the factory that receives it picks the look by passing a style
 * to In. The larger pieces reuse the small ones: Message and Stat start from Body and Amount from
 * Number, and each then adds its own layout.
 */
#include "client/core/kit/Texts.h"

#include "client/core/text/LocalizationConst.h"

namespace client::kit {

LocalizedString UiText(std::string key) {
    return {LocalizationConst::CollectionUI, std::move(key)};
}

LocalizedString ClientText(std::string key) {
    return {LocalizationConst::CollectionClient, std::move(key)};
}

LocalizedString QuestText(std::string key) {
    return {LocalizationConst::CollectionQuest, std::move(key)};
}

Words::Words(LocalizedString text) : _make([text](const ui::TextStyle& style) { return ui::Label(style, text); }) {}

// The closure keeps a reference to the caller's handle, not a copy, so the handle must still exist
// when In is called.
Words::Words(Handle<ui::Text>& text)
    : _make([&text](const ui::TextStyle& style) { return ui::Label(style).Bind(text); }) {}

Words::Words(Handle<ui::LocalizedText>& text, LocalizedString initial)
    : _make([&text, initial](const ui::TextStyle& style) { return ui::Label(style, initial).Bind(text); }) {}

Words Words::Plain(std::string text) {
    Words words;
    words._make = [text = std::move(text)](const ui::TextStyle& style) { return ui::Label(style, text); };
    return words;
}

ui::Element Heading(const Words& words) {
    return words.In(styles::Heading);
}

ui::Element Body(const Words& words) {
    return words.In(styles::Body);
}

ui::Element Caption(const Words& words) {
    return words.In(styles::Caption);
}

ui::Element Message(const Words& words) {
    return Body(words).TextAt(ui::Center).Margin({WideGap, Gap}).MinSize(0, TouchSize).Named("Message");
}

ui::Element Title(const Words& words) {
    return words.In(styles::Title);
}

ui::Element Number(const Words& words) {
    return words.In(styles::Number);
}

ui::Element SmallNumber(const Words& words) {
    return words.In(styles::SmallNumber);
}

ui::Element OverWorld(const Words& words) {
    return words.In(styles::OverWorld);
}

ui::Element Icon(std::string spriteKey, float size) {
    return ui::Picture(std::move(spriteKey)).Size(size).Named("Icon");
}

ui::Element Icon(Handle<ui::Image>& image, float size) {
    // Goes through the other overload so that both kinds share size and name.
    return Icon("", size).Bind(image);
}

ui::Element Amount(ui::Element icon, const Words& number) {
    return ui::Row({std::move(icon), Number(number).Named("Count")}).Gap(TightGap);
}

// Only the name flexes: it takes the width left over and so pushes the value to the right end.
ui::Element Stat(const Words& name, const Words& value) {
    return ui::Row({Body(name).MaxLines(1).Flex(), Body(value).MaxLines(1).Tint(colors::Accent).Named("Value")});
}

} // namespace client::kit

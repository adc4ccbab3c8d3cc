#pragma once

#include "client/core/kit/Theme.h"
#include "engine/ui/Elements.h"

namespace client::kit {

// An entry of each string table. Without a key they only choose the table, for a text whose key the screen sets.
LocalizedString UiText(std::string key = {});
LocalizedString ClientText(std::string key = {});
LocalizedString QuestText(std::string key = {});

/// What a label, caption or title says:
///
///     "ui.army.title"                      an entry of the table "ui"
///     ClientText("resource.gold")          an entry of any table
///     screen.Count                         a `ui::Text` that the screen writes
///     {screen.Title, "ui.train.title"}     a `ui::LocalizedText` whose key or variables the screen sets
///     {screen.Name, ClientText()}          the same in another table
///     Words::Plain("!")                    no translation
class Words {
public:
    Words(const char* key) : Words(UiText(key)) {}
    Words(LocalizedString text);
    Words(Handle<ui::Text>& text);
    Words(Handle<ui::LocalizedText>& text, const char* key = "") : Words(text, UiText(key)) {}
    Words(Handle<ui::LocalizedText>& text, LocalizedString initial);

    static Words Plain(std::string text);

    ui::Element In(const ui::TextStyle& style) const { return _make(style).Named("Label"); }

private:
    Words() = default;

    std::function<ui::Element(const ui::TextStyle&)> _make;
};

// Dark, for parchment; they start at the left and wrap.
ui::Element Heading(const Words& words);
ui::Element Body(const Words& words);
ui::Element Caption(const Words& words);

/// The centred text of a dialog, with room round it.
ui::Element Message(const Words& words);

// White in a dark outline, for any ground; they are centred. All but `OverWorld` keep to one line.
ui::Element Title(const Words& words);
ui::Element Number(const Words& words);
ui::Element SmallNumber(const Words& words);
ui::Element OverWorld(const Words& words);

/// A square picture: a fixed sprite, or one that the screen sets.
ui::Element Icon(std::string spriteKey, float size = SmallIcon);
ui::Element Icon(Handle<ui::Image>& image, float size = SmallIcon);

/// An icon with a number after it.
ui::Element Amount(ui::Element icon, const Words& number);

/// A name at the left and its value at the right.
ui::Element Stat(const Words& name, const Words& value);

} // namespace client::kit

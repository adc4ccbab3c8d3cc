/*
 * Builds buttons, toggles and tabs in two steps: a look is composed from elements, then Tappable
 * puts the control and the click sound on it. Parts that a control shows and hides are tied to it
 * by name: one helper names the child, such as "Chosen" or "Highlight", and Linked finds it and
 * stores it in a handle of the control. Those names are therefore logic, and both sides must
 * change together. Captions, prices and highlights are ordinary children, so their order decides
 * what lies in front.
 */
#include "client/core/kit/Buttons.h"

#include "client/core/kit/Surfaces.h"
#include "client/core/widgets/ButtonTabs.h"
#include "engine/ui/graphics/Image.h"

namespace client::kit {

namespace {

constexpr float ButtonHeight = 104;
constexpr float RowButtonWidth = 320;

// The deeper padding below lifts the caption: of the 104 units of height, 10 above and 22 below
// leave 72, whose middle lies 6 above the button's own.
ui::Element TextButton(ui::Slot<ui::Button> button, const Words& caption, const char* sprite) {
    return Tappable(std::move(button), ui::Row({caption.In(styles::Button).Named("Caption")})
                                           .Centered()
                                           .Gap(12)
                                           .Background(sprite)
                                           .Padding({28, 10, 28, 22})
                                           .Height(ButtonHeight));
}

// There is no default label, so a compiler can warn when a new tone is left out. Until it gets a
// case, such a tone falls through to the secondary sprite.
const char* RoundSprite(Tone tone) {
    switch (tone) {
    case Tone::Primary: return "Sprites/Ui/round_primary";
    case Tone::Danger: return "Sprites/Ui/round_danger";
    case Tone::Secondary: break;
    }
    return "Sprites/Ui/round_secondary";
}

// The caption is added after the given elements, which keeps it in front of the chosen look.
ui::Element TabWith(std::vector<ui::Element> behindCaption, const Words& caption) {
    return ui::Row(std::move(behindCaption))
        .Holding({caption.In(styles::Outlined(34, 2)).Named("Caption")})
        .Centered()
        .Gap(12)
        .Background(sprites::TabOff)
        .Padding({24, 8, 24, 10})
        .Height(TouchSize);
}

ui::Element ChosenTab() {
    return ui::Element().Background(sprites::TabOn).Anchors().Named("Chosen");
}

/// Points a handle of the control at its child with that name.
template <class Control, class Holder>
ui::Element Linked(const ui::Element& element, Handle<Object> Holder::* look, const char* child) {
    // The control must already be on the element, and the child must be below it under exactly
    // this name. The lambda copies the pointer and not the text, so pass a string literal.
    return element.With<Control>([=](Control& control) { control.*look = control.GetObject().Find(child); });
}

ui::Element HudButtonWith(ui::Slot<ui::Button> button, const ui::Element& picture) {
    // CategoryButton also finds the picture by this name, to change it later.
    const ui::Element icon = picture.Named("Icon");
    return Tappable(std::move(button),
                    ui::Stack({icon}).Background("Sprites/Ui/round_hud").Padding({24, 20, 24, 28}).Size(HudButtonSize));
}

// Alignment 0 is the bottom edge, and the negative margin lets the caption reach 6 units past the
// button's sides.
ui::Element HudCaption(const Words& caption) {
    return caption.In(styles::Outlined(30)).Anchors().AlignY(0).Margin(-6).Named("Caption");
}

} // namespace

ui::Element PrimaryButton(ui::Slot<ui::Button> button, const Words& caption) {
    return TextButton(std::move(button), caption, "Sprites/Ui/button_primary");
}

ui::Element SecondaryButton(ui::Slot<ui::Button> button, const Words& caption) {
    return TextButton(std::move(button), caption, "Sprites/Ui/button_secondary");
}

ui::Element DangerButton(ui::Slot<ui::Button> button, const Words& caption) {
    return TextButton(std::move(button), caption, "Sprites/Ui/button_danger");
}

ui::Element PremiumButton(ui::Slot<ui::Button> button, const Words& caption) {
    return TextButton(std::move(button), caption, "Sprites/Ui/button_premium");
}

ui::Element PremiumButton(ui::Slot<ui::Button> button, const Words& caption, Handle<ui::Text>& price) {
    return PremiumButton(std::move(button), caption)
        .Holding({Amount(Icon("Sprites/Resource/r_special"), price).Gap(2).Named("Price")});
}

ui::Element ButtonRow(std::vector<ui::Element> buttons) {
    // Each call returns the changed element, so the result has to be stored back. The width is a
    // minimum: a long caption may still widen its button beyond 320.
    for (ui::Element& button : buttons) button = button.MinSize(RowButtonWidth, 0);
    return ui::Row(std::move(buttons)).Gap(WideGap).Centered();
}

ui::Element IconButton(ui::Slot<ui::Button> button, std::string spriteKey, Tone tone) {
    const ui::Element icon = Icon(std::move(spriteKey), 54).Offset(0, 2);
    return Tappable(std::move(button), ui::Stack({icon}).Background(RoundSprite(tone)).Size(TouchSize));
}

ui::Element HudButton(ui::Slot<ui::Button> button, std::string spriteKey) {
    return HudButtonWith(std::move(button), ui::Picture(std::move(spriteKey)));
}

ui::Element HudButton(ui::Slot<ui::Button> button, std::string spriteKey, const Words& caption) {
    return HudButton(std::move(button), std::move(spriteKey)).Holding({HudCaption(caption)});
}

ui::Element HudButton(ui::Slot<ui::Button> button, Handle<ui::Image>& icon, const Words& caption) {
    return HudButtonWith(std::move(button), ui::Picture().Bind(icon)).Holding({HudCaption(caption)});
}

// The highlight is added last, so it lies over the look. Its name comes from Highlight() in
// Surfaces.cpp.
ui::Element Selectable(ui::Slot<ui::Toggle> toggle, const ui::Element& look) {
    const ui::Element control = Tappable<ui::Toggle>(std::move(toggle), look.Holding({Highlight()}));
    return Linked<ui::Toggle>(control, &ui::Toggle::OnLook, "Highlight");
}

ui::Element Switch(ui::Slot<ui::Toggle> toggle) {
    const auto side = [](const char* sprite, Vec2 knobAt, const char* glyph) {
        // The glyph takes the side that the knob leaves free: with the knob at x = 0 it goes to x
        // = 1, while a y of 0.5 stays as it is.
        return ui::Stack({Icon(glyph, 36).At(1.f - knobAt).Margin({22, 0}), Icon("Sprites/Ui/knob", 72).At(knobAt)})
            .Background(sprite)
            .Size(144, 72);
    };
    // Both states lie on the same spot, and the toggle's two handles decide which is seen. The art
    // is 72 high, but the control takes TouchSize, so the area to tap does not depend on the art.
    const ui::Element look = ui::Stack({side("Sprites/Ui/switch_off", ui::Left, glyphs::Cross).Named("Off"),
                                        side("Sprites/Ui/switch_on", ui::Right, glyphs::Tick).Named("On")})
                                 .Size(144, TouchSize);

    const ui::Element control = Tappable<ui::Toggle>(std::move(toggle), look);
    return Linked<ui::Toggle>(Linked<ui::Toggle>(control, &ui::Toggle::OnLook, "On"), &ui::Toggle::OffLook, "Off");
}

ui::Element TabFace(const Words& caption) {
    return TabWith({}, caption);
}

ui::Element TabToggle(ui::Slot<ui::Toggle> toggle, const Words& caption) {
    const ui::Element control = Tappable<ui::Toggle>(std::move(toggle), TabWith({ChosenTab()}, caption));
    return Linked<ui::Toggle>(control, &ui::Toggle::OnLook, "Chosen");
}

ui::Element TabButton(ui::Slot<ui::Button> button, const Words& caption, ui::Slot<ui::Image> chosenLook) {
    // Hands the image of the chosen look to the caller's slot, so that the screen can show and
    // hide it.
    const ui::Element chosen = ChosenTab().With<ui::Image>([=](ui::Image& image) { chosenLook.Put(image); });
    return Tappable(std::move(button), TabWith({chosen}, caption));
}

// The chosen tab is the one that cannot be tapped, so its disabled look is the chosen look.
// Greying is turned off, or the chosen tab would look unavailable.
ui::Element TabButton(ui::Slot<ui::Button> button, const Words& caption) {
    return Linked<ui::Button>(TabButton(std::move(button), caption, {}), &ui::Button::DisabledLook, "Chosen")
        .With<ui::Button>([](ui::Button& tab) { tab.GreysWhenDisabled = false; });
}

ui::Element Tabs(ui::Slot<ButtonTabs> tabs, std::vector<TabPage> pages) {
    return ui::Embed<ButtonTabs>(std::move(tabs), [pages = std::move(pages)](ButtonTabs& strip) {
        std::vector<ui::Element> buttons;
        std::vector<ui::Element> contents;
        // Each turn adds one tab and one page to the strip, so both lists keep the same order and
        // length. The tabs come from the overload without a chosen look, so a tab looks chosen
        // while it is disabled.
        for (const TabPage& page : pages) {
            buttons.push_back(TabButton(strip.panels.tabs, page.Caption).Flex().Named(page.Name));
            contents.push_back(page.Content.Bind(strip.panels.panels));
        }
        return ui::Column({ui::Row(buttons).Gap(TightGap), ui::Stack(contents).Flex()});
    });
}

} // namespace client::kit

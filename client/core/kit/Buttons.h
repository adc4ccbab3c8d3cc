#pragma once

#include "client/core/kit/Texts.h"
#include "client/core/widgets/ButtonClickSound.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"

namespace client {
class ButtonTabs;
}

// Everything here clicks when tapped. Give each a name, by which tests find it: `.Named("UpgradeButton")`.
namespace client::kit {

enum class Tone { Primary, Secondary, Danger };

// Each is a row that holds its caption; `.Holding({Cost(...)})` adds a price after it.
// One primary button to a screen; a premium one spends the premium currency.
ui::Element PrimaryButton(ui::Slot<ui::Button> button, const Words& caption);
ui::Element SecondaryButton(ui::Slot<ui::Button> button, const Words& caption);
ui::Element DangerButton(ui::Slot<ui::Button> button, const Words& caption);
ui::Element PremiumButton(ui::Slot<ui::Button> button, const Words& caption);

/// A premium button with the currency's icon and a price.
ui::Element PremiumButton(ui::Slot<ui::Button> button, const Words& caption, Handle<ui::Text>& price);

/// A centred row for the buttons at the foot of a window, the main one last.
ui::Element ButtonRow(std::vector<ui::Element> buttons);

/// A small round button with one of the `glyphs`.
ui::Element IconButton(ui::Slot<ui::Button> button, std::string spriteKey, Tone tone = Tone::Secondary);

/// A large round button over the world, with or without a caption across its foot.
ui::Element HudButton(ui::Slot<ui::Button> button, std::string spriteKey);
ui::Element HudButton(ui::Slot<ui::Button> button, std::string spriteKey, const Words& caption);
/// The same with an icon that code fills.
ui::Element HudButton(ui::Slot<ui::Button> button, Handle<ui::Image>& icon, const Words& caption);

/// Makes a button, or another kind of control, of a card or anything else.
template <class Control = ui::Button>
ui::Element Tappable(std::type_identity_t<ui::Slot<Control>> control, const ui::Element& look) {
    return look.Add<Control>(std::move(control)).template Add<ButtonClickSound>();
}

/// Makes a toggle of a card or anything else, highlighted while it is on.
ui::Element Selectable(ui::Slot<ui::Toggle> toggle, const ui::Element& look);

/// An on/off switch.
ui::Element Switch(ui::Slot<ui::Toggle> toggle);

/// The look of a tab that is not chosen, for a screen that makes it a control and swaps its sprite itself.
/// It is a row that holds its caption.
ui::Element TabFace(const Words& caption);

/// A tab that looks chosen while it is on.
ui::Element TabToggle(ui::Slot<ui::Toggle> toggle, const Words& caption);

/// A tab that looks chosen while the screen shows `chosenLook`, or else while it is not interactable.
ui::Element TabButton(ui::Slot<ui::Button> button, const Words& caption, ui::Slot<ui::Image> chosenLook);
ui::Element TabButton(ui::Slot<ui::Button> button, const Words& caption);

struct TabPage {
    /// Of the tab's object.
    std::string Name;
    Words Caption;
    ui::Element Content;
};

/// A strip of tabs above their pages.
ui::Element Tabs(ui::Slot<ButtonTabs> tabs, std::vector<TabPage> pages);

} // namespace client::kit

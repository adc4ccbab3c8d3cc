#pragma once

#include "client/core/kit/Buttons.h"

namespace client::kit {

/// Small, medium and wide windows are as high as their content, and a list in them as long as its rows, as far as the
/// screen allows. A large one has a fixed size, for lists to fill; a wide one is as wide.
enum class WindowSize { Small, Medium, Wide, Large };

/// A whole screen: a framed window in front of a dimmed backdrop that swallows taps. It comes to the front of its
/// canvas whenever it is shown. Its "CloseButton" closes the top of the modal stack.
ui::Element Window(const Words& title, ui::Element content, WindowSize size = WindowSize::Medium);

/// A window without a close button.
ui::Element Notice(const Words& title, ui::Element content, WindowSize size = WindowSize::Medium);

/// A small window whose screen answers the close button, and taps on the backdrop, itself.
ui::Element Question(const Words& title, ui::Element content, ui::Slot<ui::Button> close,
                     ui::Slot<ui::Button> backdrop);

// On parchment. A panel is sunk into it and holds a group or a list; cards and rows lie on it.
ui::Element Panel(ui::Element content);
ui::Element Card(ui::Element content);
ui::Element ListRow(std::vector<ui::Element> cells);
ui::Element Divider();

/// A panel on which the rows of a pool stand side by side.
ui::Element Shelf();

/// A frame for an icon or a portrait.
ui::Element Socket(ui::Element content);

/// A glowing border round its parent, for what is selected.
ui::Element Highlight();

/// A shield with a level on it.
ui::Element Medal(const Words& number);

// Over the world; all three swallow taps. A note is parchment; a board and a plate are dark, for outlined text.
ui::Element Note(ui::Element content);
ui::Element Board(ui::Element content);
ui::Element Plate(ui::Element content);

/// A picture that covers the whole screen and swallows taps.
ui::Element Scenery(std::string spriteKey);

ui::Element Logo();

/// A whole screen that lets taps through; its children stand `At` its edges and corners.
ui::Element Hud(std::vector<ui::Element> children);

/// Puts a badge, a medal or the like on a corner of its parent.
ui::Element OnCorner(ui::Element element, Vec2 corner = ui::TopRight);

} // namespace client::kit

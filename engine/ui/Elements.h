#pragma once

#include "engine/ui/Element.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/graphics/LocalizedText.h"

namespace engine::ui {

/// The gap in rows, columns and grids, unless they are given another.
inline constexpr float DefaultGap = 16;

/// Children on top of each other, the last in front.
Element Stack(std::vector<Element> children = {});

/// Children from left to right, or from the top down. A hidden child takes no room.
Element Row(std::vector<Element> children = {});
Element Column(std::vector<Element> children = {});
Element Grid(int columns, std::vector<Element> children = {});

/// Takes the room that is left in a row or column.
Element Spacer();

/// A sprite in its own proportions; with an empty key, an image that code fills.
Element Picture(std::string spriteKey = {});

/// A rectangle of plain colour.
Element Solid(Color color);

Element Label(const TextStyle& style, std::string text = {});
Element Label(const TextStyle& style, LocalizedString text);

/// A `ScrollView` of the content. It asks for the content's size, and scrolls where it gets less.
Element Scrolling(Axis direction, Element content);

/// A bare `TextField`. Its padding is the room between its edge and the text.
Element Editable(Slot<TextField> field, TextStyle style, Element placeholder, bool isMultiLine);

} // namespace engine::ui

#pragma once

#include "client/core/kit/Texts.h"
#include "engine/ui/lists/ListAdapter.h"
#include "engine/ui/lists/ScrollList.h"
#include "engine/ui/lists/ScrollView.h"

#include <optional>

namespace client::kit {

struct ListOptions {
    /// The rows of a horizontal list need a `Width`.
    ui::Axis Direction = ui::Vertical;

    /// How many rows stand side by side.
    int Lanes = 1;

    /// Shown while the list is empty.
    std::optional<Words> WhenEmpty;

    /// Without a panel behind it, as on a board.
    bool IsBare = false;
};

/// Between the rows of a list.
inline constexpr float RowGap = 12;

/// The length of a list that shows so many lines of rows this long, whole and without scrolling.
constexpr float ListLength(int lines, float lineLength, bool isBare = false) {
    return static_cast<float>(lines) * lineLength + static_cast<float>(lines - 1) * RowGap +
           2 * (isBare ? TightGap : Gap);
}

/// The look of a list whose component is on the same object.
ui::Element ListLook(ui::RecyclingList& list, const ListOptions& options);

/// A `ui::ScrollList` or an adapter on a panel. It makes do with no room: give it `Flex()` or a `Height`.
///
///     kit::List(screen.ScrollView, ui::TemplateOf(ArmyUnitTemplate), {.Lanes = 2}).Flex()
template <class ListType, class Row>
ui::Element List(Handle<ListType>& list, Template<Row> row, ListOptions options = {}) {
    return ui::Embed<ListType>(list, [row = std::move(row), options = std::move(options)](ListType& made) {
        made.RowTemplate = row;
        return ListLook(made, options);
    });
}

/// Content that scrolls where there is too little room for it.
ui::Element Scrolling(ui::Element content, ui::Axis direction = ui::Vertical);

} // namespace client::kit

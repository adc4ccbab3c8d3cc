/*
 * Gives recycling lists and free scrolling content their look, with one shared kind of thumb that
 * is bound to the scroller it belongs to.
 */
#include "client/core/kit/Lists.h"

namespace client::kit {

namespace {

// Stands at the right edge of a vertical scroller or the bottom edge of a horizontal one, and
// starts hidden.
ui::Element Thumb(ui::Scroller& scroller) {
    constexpr float Thickness = 8;
    constexpr float FromEdge = 4;

    const ui::Element thumb = ui::Element().Background("Sprites/Ui/thumb").Anchors().Hidden().Bind(scroller.Thumb);
    return scroller.Direction == ui::Vertical ? thumb.Width(Thickness).AlignX(1).Margin({FromEdge, Gap})
                                              : thumb.Height(Thickness).AlignY(0).Margin({Gap, FromEdge});
}

} // namespace

ui::Element ListLook(ui::RecyclingList& list, const ListOptions& options) {
    // The direction must be set before Thumb(list) below, which reads it to choose the thumb's
    // edge.
    list.Direction = options.Direction;
    list.Lanes = options.Lanes;
    list.Gap = RowGap;

    ui::Element look = ui::Stack({Thumb(list)}).Padding(options.IsBare ? TightGap : Gap);
    if (options.WhenEmpty) {
        const ui::Element words = options.IsBare ? OverWorld(*options.WhenEmpty)
                                                 : Body(*options.WhenEmpty).Tint(colors::Faint).TextAt(ui::Center);
        look = look.Holding({words.Anchors().Margin(WideGap).Bind(list.EmptyLook).Named("WhenEmpty")});
    }
    if (options.IsBare) return look;

    // Rows slide under the panel's rim rather than over it.
    return look.Background(sprites::Panel).With<ui::Box>([](ui::Box& box) { box.ClipInset = 3; });
}

ui::Element Scrolling(ui::Element content, ui::Axis direction) {
    // The padding keeps the content off the thumb's side. The thumb is built in the callback
    // because it needs the finished view, both for its direction and as its parent.
    return ui::Scrolling(direction, std::move(content))
        .Padding(direction == ui::Vertical ? ui::Insets(0, 0, Gap, 0) : ui::Insets(0, 0, 0, Gap))
        .With<ui::ScrollView>([](ui::ScrollView& view) { Thumb(view).Build(view.GetObject()); });
}

} // namespace client::kit

/*
 * Moves one child box along with the scroll position, and when the view or the child changes size,
 * brings the position back in range and redraws the thumb.
 */
#include "engine/ui/lists/ScrollView.h"

namespace engine::ui {

void ScrollView::OnEnable() {
    Scroller::OnEnable();
    GetBox().EditArrangement().Overflow = Direction;
    ListenWhileEnabled(GetBox().Resized, &ScrollView::OnResized);
    ListenWhileEnabled(Content->Resized, &ScrollView::OnResized);
    OnResized();
}

void ScrollView::OnScrolled() {
    // The position counts from the top or the left, so a larger one lifts the content or shifts it
    // left.
    Content->SetOffset(Direction == Vertical ? Vec2(0, ScrollPosition()) : Vec2(-ScrollPosition(), 0));
    ShowThumb();
}

void ScrollView::OnResized() {
    KeepInRange();
    ShowThumb();
}

} // namespace engine::ui

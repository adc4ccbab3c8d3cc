/*
 * Moves one pointer between objects: the old one hears OnDeselect before the new one hears
 * OnSelect, and SelectionChanged is raised last, with both.
 */
#include "client/land/selection/SelectionTracker.h"

namespace client {

void SelectionTracker::Select(ISelectable* selectable) {
    if (selectable && !selectable->CanBeSelected()) return;

    ISelectable* old = _current;
    if (old) old->OnDeselect();
    _current = selectable;
    if (selectable) selectable->OnSelect();
    SelectionChanged.Raise(selectable, old);
}

bool SelectionTracker::Deselect(const ISelectable* selectable) {
    if (selectable != _current) return false;
    Select(nullptr);
    return true;
}

} // namespace client

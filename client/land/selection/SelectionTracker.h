#pragma once

#include "client/core/Namespaces.h"
#include "client/land/selection/ISelectable.h"
#include "engine/base/Event.h"

namespace client {

/// The one selected object of a land or world-map scene.
class SelectionTracker {
public:
    /// Null when nothing is selected.
    ISelectable* CurrentSelected() const { return _current; }

    /// An object that refuses the selection changes nothing. Selecting the selected object again reselects it.
    void Select(ISelectable* selectable);

    /// Clears the selection if it is that object; nothing is the selection when nothing is selected.
    bool Deselect(const ISelectable* selectable);

    /// The new selection and the previous one, after every accepted `Select`.
    Event<ISelectable*, ISelectable*> SelectionChanged;

private:
    ISelectable* _current = nullptr;
};

} // namespace client

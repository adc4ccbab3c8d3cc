#pragma once

#include "engine/scene/Component.h"

#include <vector>

namespace engine {

/// The components that take one per-frame hook, in the order in which they were enabled. May change while it runs.
class UpdateList {
public:
    UpdateList(void (Component::*hook)(), std::size_t Component::* slot) : _hook(hook), _slot(slot) {}

    void Add(Component& component);
    void Remove(Component& component);
    void Run();

private:
    void CloseGaps();

    void (Component::*_hook)();
    std::size_t Component::* _slot;
    std::vector<Component*> _components;
    bool _hasGaps = false;
};

} // namespace engine

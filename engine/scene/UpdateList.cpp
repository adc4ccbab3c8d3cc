/*
 * Calls one hook on its components in list order. Each component stores its own index, so removal
 * needs no search; it leaves a null, which keeps the other indices valid until the end of a run
 * closes the gaps.
 */
#include "engine/scene/UpdateList.h"

namespace engine {

void UpdateList::Add(Component& component) {
    component.*_slot = _components.size();
    _components.push_back(&component);
}

void UpdateList::Remove(Component& component) {
    _components[std::exchange(component.*_slot, Component::Unlisted)] = nullptr;
    _hasGaps = true;
}

void UpdateList::Run() {
    // The count is fixed at the start, so a component added by a hook waits for the next run.
    for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
        Component* component = _components[i];
        if (component && component->_isStarted) RunGuarded([&] { (component->*_hook)(); });
    }
    if (_hasGaps) CloseGaps();
}

void UpdateList::CloseGaps() {
    std::erase(_components, nullptr);
    for (std::size_t i = 0; i < _components.size(); ++i) _components[i]->*_slot = i;
    _hasGaps = false;
}

} // namespace engine

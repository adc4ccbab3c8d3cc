#pragma once

#include "engine/scene/Template.h"

namespace engine {

/// Makes injected copies of a template that takes arguments. Bind it as a value:
///
///     container.BindValue(ZoneBlocker::Factory(ZoneBlockerTemplate, zoneBlockersParent));
template <class T, class... Args>
class Factory {
public:
    Factory(std::function<T&(Object& parent, Args...)> make, Object& parent)
        : _make(std::move(make)), _parent(parent) {}

    T& Create(Args... args) const {
        return Instantiate([&](Object& parent) -> T& { return _make(parent, std::forward<Args>(args)...); }, *_parent);
    }

private:
    std::function<T&(Object&, Args...)> _make;
    Handle<Object> _parent;
};

} // namespace engine

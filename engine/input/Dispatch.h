#pragma once

#include "engine/scene/Object.h"

namespace engine {

template <class Handler>
Handler* AsEnabledHandler(Component& component) {
    return component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
}

/// The first object from `start` upward that has an enabled component with the interface; null without one.
template <class Handler>
Object* FindHandler(Object* start) {
    for (Object* object = start; object; object = object->Parent()) {
        for (const auto& component : object->Components()) {
            if (AsEnabledHandler<Handler>(*component)) return object;
        }
    }
    return nullptr;
}

/// Calls the method on each enabled component of the object that has it. The object may be null.
template <class Handler, class... Params, class... Args>
void Send(Object* object, void (Handler::*method)(Params...), Args&&... args) {
    for (std::size_t i = 0; object && i < object->Components().size(); ++i) {
        if (auto* handler = AsEnabledHandler<Handler>(*object->Components()[i])) {
            RunGuarded([&] { (handler->*method)(args...); });
        }
    }
}

/// Sends to the first object from `start` upward that takes the event, and returns that object.
template <class Handler, class... Params, class... Args>
Object* SendUpward(Object* start, void (Handler::*method)(Params...), Args&&... args) {
    Object* target = FindHandler<Handler>(start);
    Send(target, method, args...);
    return target;
}

} // namespace engine

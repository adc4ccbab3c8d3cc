#pragma once

#include "engine/injection/Container.h"
#include "engine/scene/Object.h"

#include <algorithm>
#include <vector>

namespace engine {

/// An argument that is resolved, and so perhaps made, only when it is first used.
template <class T>
class Lazy {
public:
    Lazy() = default;
    Lazy(Container& container, Consumer consumer) : _container(container), _consumer(consumer) {}

    T& Value() const {
        if (!_value) _value = &_container->Resolve<T>({}, _consumer);
        return *_value;
    }

    T& operator*() const { return Value(); }
    T* operator->() const { return &Value(); }

private:
    Handle<Container> _container;
    Consumer _consumer;
    mutable T* _value = nullptr;
};

template <class T>
struct Argument<Lazy<T>> {
    static Lazy<T> From(Container& container, Consumer consumer) { return {container, consumer}; }
};

template <std::size_t Size>
struct BindingId {
    char Text[Size];

    constexpr BindingId(const char (&text)[Size]) { std::copy_n(text, Size, Text); }
};

/// An argument from the binding with an id: `Named<FloatingText::Factory, "damage">`.
template <class T, BindingId Id>
struct Named {
    T& Value;
};

template <class T, BindingId Id>
struct Argument<Named<T, Id>> {
    static Named<T, Id> From(Container& container, Consumer consumer) {
        return {container.Resolve<T>(Id.Text, consumer)};
    }
};

/// An argument that lists such components at and below the receiving one, hidden ones included.
template <class T>
struct InChildren {
    std::vector<Handle<T>> Value;
};

template <class T>
struct Argument<InChildren<T>> {
    static InChildren<T> From(Container&, Consumer consumer) {
        const auto found = consumer.Receiver->GetAllInChildren<T>(Include::Inactive);
        return {{found.begin(), found.end()}};
    }
};

} // namespace engine

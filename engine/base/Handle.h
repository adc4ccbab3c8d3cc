/*
 * Pairs a raw pointer with the shared lifetime record of its owner, which can outlive that owner,
 * so the record can be asked before the pointer is used. Reads from outside go through `Get`, and
 * the dereferencing operators throw where it gives null.
 */
#pragma once

#include "engine/base/Owner.h"

#include <concepts>
#include <memory>
#include <typeinfo>

namespace engine {

namespace detail {
[[noreturn]] void ThrowEmptyHandle(const std::type_info& pointerType);
}

/// A reference to an `Owner` that may go first. It then reads as empty, and reaching through it throws.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}

    template <std::derived_from<T> U>
    Handle(U* target) : _target(target), _lifetime(target ? target->GetLifetime() : nullptr) {}

    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(U& target) : _target(&target), _lifetime(target.GetLifetime()) {}

    // Takes the pointer through `Get`, so copying a handle that has already gone empty stores
    // null.
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : _target(other.Get()), _lifetime(other._lifetime) {}

    /// For an interface that is no `Owner` itself.
    Handle(T& target, const Owner& owner) : _target(&target), _lifetime(owner.GetLifetime()) {}

    T* Get() const { return _lifetime && !_lifetime->IsOver ? _target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return *operator->(); }

    T* operator->() const {
        T* target = Get();
        if (!target) detail::ThrowEmptyHandle(typeid(T*));
        return target;
    }

    // Handles whose targets have gone compare equal to each other and to null, whatever they once
    // referred to.
    bool operator==(const Handle& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    // Each `Handle<U>` is a class of its own, so the converting constructor needs this to read
    // `_lifetime`.
    template <class>
    friend class Handle;

    T* _target = nullptr;
    std::shared_ptr<Lifetime> _lifetime;
};

template <std::derived_from<Owner> T>
Handle(T&) -> Handle<T>;
template <class T>
Handle(T*) -> Handle<T>;

} // namespace engine

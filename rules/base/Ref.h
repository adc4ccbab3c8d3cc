#pragma once

#include "rules/base/AbsentError.h"

#include <memory>
#include <utility>

namespace EVCommon {

/// A shared record that may be absent: a `std::shared_ptr` whose `*` and `->` throw `AbsentError` when null.
template <class T>
class Ref : public std::shared_ptr<T> {
    using Base = std::shared_ptr<T>;

public:
    using Base::Base;
    Ref() = default;
    Ref(Base pointer) : Base(std::move(pointer)) {}

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (!*this) ThrowAbsent("record");
        return this->get();
    }
};

/// `MakeRef<Player>()`, or with named members `MakeRef<QueueItem>({.ItemId = "scout"})`.
template <class T, class... Args>
Ref<T> MakeRef(Args&&... args) {
    return std::make_shared<T>(std::forward<Args>(args)...);
}

template <class T>
Ref<T> MakeRef(std::type_identity_t<T>&& value) {
    return std::make_shared<T>(std::move(value));
}

} // namespace EVCommon

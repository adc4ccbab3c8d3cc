#pragma once

#include "rules/base/AbsentError.h"

#include <optional>
#include <utility>

namespace EVCommon {

/// A `std::optional` whose `*` and `->` throw `AbsentError` when there is no value.
template <class T>
class Optional : public std::optional<T> {
    using Base = std::optional<T>;

public:
    using Base::Base;
    constexpr Optional() = default;
    constexpr Optional(Base value) : Base(std::move(value)) {}

    T& operator*() & { return Checked(*this); }
    const T& operator*() const& { return Checked(*this); }
    T operator*() && { return std::move(Checked(*this)); }
    T* operator->() { return &Checked(*this); }
    const T* operator->() const { return &Checked(*this); }

private:
    static auto& Checked(auto& self) {
        if (!self.has_value()) ThrowAbsent("value");
        return self.value();
    }
};

// Without these two the standard's operators would take one side for a plain value.
template <class T, class U>
bool operator==(const Optional<T>& a, const std::optional<U>& b) {
    return static_cast<const std::optional<T>&>(a) == b;
}

template <class T, class U>
bool operator==(const Optional<T>& a, const Optional<U>& b) {
    return a == static_cast<const std::optional<U>&>(b);
}

} // namespace EVCommon

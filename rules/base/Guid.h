#pragma once

#include "rules/base/Optional.h"

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace EVCommon {

struct Guid {
    /// In the order of the text form.
    std::array<std::uint8_t, 16> Bytes{};

    static Guid NewGuid();

    /// Reads 32 hexadecimal digits, bare or in groups of 8-4-4-4-12 (which may stand in braces or parentheses).
    static Optional<Guid> TryParse(std::string_view text);
    /// Throws `std::invalid_argument` for anything else.
    static Guid Parse(std::string_view text);

    bool IsZero() const { return *this == Guid{}; }
    std::string ToString() const;
    int GetHashCode() const;

    auto operator<=>(const Guid&) const = default;
};

} // namespace EVCommon

template <>
struct std::hash<EVCommon::Guid> {
    std::size_t operator()(const EVCommon::Guid& id) const { return static_cast<std::size_t>(id.GetHashCode()); }
};

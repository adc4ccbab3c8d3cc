#pragma once

#include "rules/base/Arithmetic.h"
#include "rules/base/Optional.h"

#include <string>

namespace EVCommon {

struct Bounds2i;

/// A cell, or a size in cells. All arithmetic wraps around.
struct Vector2i {
    int x = 0;
    int y = 0;

    static const Vector2i zero, one, up, down, left, right; // NOLINT(readability-identifier-naming)

    float sqrMagnitude() const;
    float magnitude() const;

    /// Whether this lies in the half-open box.
    constexpr bool IsWithinBounds(Vector2i from, Vector2i to) const {
        return from.x <= x && x < to.x && from.y <= y && y < to.y;
    }

    int GetHashCode() const { return y ^ (x << 6); }
    std::string ToString() const;

    static float SqrMagnitude(Vector2i a) { return a.sqrMagnitude(); }
    static float Magnitude(Vector2i a) { return a.magnitude(); }
    static float Distance(Vector2i a, Vector2i b) { return (a - b).magnitude(); }
    static int Dot(Vector2i a, Vector2i b) { return WrapAdd(WrapMultiply(a.x, b.x), WrapMultiply(a.y, b.y)); }
    static Vector2i Scale(Vector2i a, Vector2i b) { return a * b; }
    static Vector2i Min(Vector2i a, Vector2i b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
    static Vector2i Max(Vector2i a, Vector2i b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }

    /// The overlap of two footprints, each given by its inclusive maximum corner and its size. The result's `min()`
    /// is the first and its `max()` the last shared cell, so one shared cell has the size (0, 0).
    static Optional<Bounds2i> Intersect(Vector2i a, Vector2i sizeA, Vector2i b, Vector2i sizeB);

    constexpr Vector2i operator+(Vector2i b) const { return {WrapAdd(x, b.x), WrapAdd(y, b.y)}; }
    constexpr Vector2i operator-(Vector2i b) const { return {WrapSubtract(x, b.x), WrapSubtract(y, b.y)}; }
    constexpr Vector2i operator-() const { return Vector2i{} - *this; }
    constexpr Vector2i operator*(Vector2i b) const { return {WrapMultiply(x, b.x), WrapMultiply(y, b.y)}; }
    constexpr Vector2i operator*(int factor) const { return *this * Vector2i{factor, factor}; }
    constexpr Vector2i operator/(int divisor) const { return {WrapDivide(x, divisor), WrapDivide(y, divisor)}; }
    friend constexpr Vector2i operator*(int factor, Vector2i a) { return a * factor; }

    bool operator==(const Vector2i&) const = default;
};

inline constexpr Vector2i Vector2i::zero{0, 0};
inline constexpr Vector2i Vector2i::one{1, 1};
inline constexpr Vector2i Vector2i::up{0, 1};
inline constexpr Vector2i Vector2i::down{0, -1};
inline constexpr Vector2i Vector2i::left{-1, 0};
inline constexpr Vector2i Vector2i::right{1, 0};

} // namespace EVCommon

template <>
struct std::hash<EVCommon::Vector2i> {
    std::size_t operator()(EVCommon::Vector2i cell) const { return static_cast<std::size_t>(cell.GetHashCode()); }
};

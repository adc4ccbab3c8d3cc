#pragma once

#include <cstdint>
#include <limits>

// The server computes in 32 bits with wrap-around. These give its results on any processor, with nothing undefined.
namespace EVCommon {

constexpr int WrapAdd(int a, int b) {
    return static_cast<int>(std::int64_t{a} + b);
}

constexpr int WrapSubtract(int a, int b) {
    return static_cast<int>(std::int64_t{a} - b);
}

constexpr int WrapMultiply(int a, int b) {
    return static_cast<int>(std::int64_t{a} * b);
}

/// Truncates toward zero; a divisor of 0 gives 0.
constexpr int WrapDivide(int a, int b) {
    return b == 0 ? 0 : static_cast<int>(std::int64_t{a} / b);
}

constexpr int WrapAbs(int a) {
    return a < 0 ? WrapSubtract(0, a) : a;
}

/// Truncates toward zero; whatever does not fit, NaN included, gives the smallest integer.
constexpr int ToInt32(double value) {
    using Limits = std::numeric_limits<int>;
    const bool fits = value > Limits::min() - 1.0 && value < Limits::max() + 1.0;
    return fits ? static_cast<int>(value) : Limits::min();
}

} // namespace EVCommon

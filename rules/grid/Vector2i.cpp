/*
 * Computes lengths, text and overlaps for cells.
 */
#include "rules/grid/Vector2i.h"

#include "rules/grid/Bounds2i.h"

#include <cmath>

namespace EVCommon {

float Vector2i::sqrMagnitude() const {
    // Converted before multiplying, so that large coordinates can't overflow an `int`.
    const auto width = static_cast<float>(x);
    const auto height = static_cast<float>(y);
    return width * width + height * height;
}

float Vector2i::magnitude() const {
    return std::sqrt(sqrMagnitude());
}

std::string Vector2i::ToString() const {
    return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

Optional<Bounds2i> Vector2i::Intersect(Vector2i a, Vector2i sizeA, Vector2i b, Vector2i sizeB) {
    const Vector2i high = Min(a, b);
    // On one axis, position 5 with size 3 covers 3 to 5, and 6 with size 2 covers 5 to 6, so `low`
    // and `high` are both 5.
    const Vector2i low = Max(a - sizeA + one, b - sizeB + one);
    if (high.x < low.x || high.y < low.y) return {};
    return Bounds2i(low, high - low);
}

} // namespace EVCommon

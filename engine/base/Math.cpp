/*
 * Builds, applies and inverts flat transformations held as two axis images and an origin.
 */
#include "engine/base/Math.h"

#include <cmath>
#include <numbers>

namespace engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};

    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float sin = std::sin(radians);
    const float cos = std::cos(radians);
    return {{cos * scale.x, sin * scale.x}, {-sin * scale.y, cos * scale.y}, position};
}

Rect Affine::operator*(const Rect& rect) const {
    // Absolute values, since a turned axis may point to the negative side: with X (0, 1) and Y
    // (-1, 0), a 4 by 2 rectangle becomes 2 by 4.
    const Vec2 size = glm::abs(X) * rect.Width() + glm::abs(Y) * rect.Height();
    return Rect::FromCenter(*this * rect.Center(), size);
}

Affine Affine::Inverse() const {
    const float determinant = X.x * Y.y - Y.x * X.y;
    if (determinant == 0) return {.Origin = -Origin};

    Affine inverse{Vec2(Y.y, -X.y) / determinant, Vec2(-Y.x, X.x) / determinant};
    inverse.Origin = -inverse.Direction(Origin);
    return inverse;
}

} // namespace engine

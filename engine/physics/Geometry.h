#pragma once

#include "engine/base/Math.h"

#include <span>
#include <vector>

namespace engine {

/// The rectangle around the points; all zero if there are none.
Rect BoundsOf(std::span<const Vec2> points);

/// The corners of the smallest convex polygon around the points, in order.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points);

/// Whether the point is inside the closed path, which may be concave.
bool IsInside(std::span<const Vec2> path, Vec2 point);

} // namespace engine

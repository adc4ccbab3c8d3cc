/*
 * Works out bounds, convex hulls and point-in-polygon tests from plain lists of points, with no
 * state between calls.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <utility>

namespace engine {

Rect BoundsOf(std::span<const Vec2> points) {
    if (points.empty()) return {};

    // Starting from a zero rectangle would draw the origin in.
    Rect bounds{points[0], points[0]};
    for (const Vec2 point : points) bounds = bounds.Union({point, point});
    return bounds;
}

std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
    if (points.size() < 3) return points;

    // Strict, so duplicates and points along a straight edge are dropped.
    const auto turnsLeft = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) > (b.y - a.y) * (c.x - a.x); };
    std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });

    // The lower half from left to right, then the upper half on the way back.
    std::vector<Vec2> hull;
    for (int half = 0; half < 2; ++half) {
        const std::size_t start = hull.size();
        for (const Vec2 point : points) {
            while (hull.size() >= start + 2 && !turnsLeft(hull[hull.size() - 2], hull.back(), point)) hull.pop_back();
            hull.push_back(point);
        }
        // This half's last point is the first of the other half.
        hull.pop_back();
        std::ranges::reverse(points);
    }
    return hull;
}

bool IsInside(std::span<const Vec2> path, Vec2 point) {
    if (path.empty()) return false;

    bool inside = false;
    Vec2 from = path.back();
    for (const Vec2 to : path) {
        // A level edge never crosses, so the division below is not by zero. In a square from (0,
        // 0) to (2, 2), the point (1, 1) has only the right edge beyond it: one flip, so inside.
        const bool crossesRow = (from.y > point.y) != (to.y > point.y);
        if (crossesRow && point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y)) inside = !inside;
        from = to;
    }
    return inside;
}

} // namespace engine

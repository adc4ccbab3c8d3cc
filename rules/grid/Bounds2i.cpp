/*
 * Tests and prints rectangles of cells; two that merely share an edge don't intersect.
 */
#include "rules/grid/Bounds2i.h"

namespace EVCommon {

bool Bounds2i::ContainsIso(Vector2i cell) const {
    // Position (5, 5) with size (2, 2) covers 4 and 5 on both axes.
    const Vector2i before = position - size;
    return before.x < cell.x && cell.x <= position.x && before.y < cell.y && cell.y <= position.y;
}

bool Bounds2i::Intersects(const Bounds2i& other) const {
    return xMin() < other.xMax() && other.xMin() < xMax() && yMin() < other.yMax() && other.yMin() < yMax();
}

std::string Bounds2i::ToString() const {
    return "Position: " + position.ToString() + ", Size: " + size.ToString();
}

} // namespace EVCommon

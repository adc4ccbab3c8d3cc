#pragma once

#include "rules/grid/Vector2i.h"

namespace EVCommon {

/// A rectangle of cells. A negative size flips which corner is the minimum.
struct Bounds2i {
    Vector2i position;
    Vector2i size;

    constexpr Bounds2i() = default;
    constexpr Bounds2i(Vector2i position, Vector2i size) : position(position), size(size) {}
    constexpr Bounds2i(int xMin, int yMin, int sizeX, int sizeY) : position{xMin, yMin}, size{sizeX, sizeY} {}

    int x() const { return position.x; }
    int y() const { return position.y; }
    Vector2i min() const { return Vector2i::Min(position, position + size); }
    Vector2i max() const { return Vector2i::Max(position, position + size); }
    int xMin() const { return min().x; }
    int yMin() const { return min().y; }
    int xMax() const { return max().x; }
    int yMax() const { return max().y; }

    /// Half-open, from `min()` up to `max()`: the footprint of a unit in battle.
    bool Contains(Vector2i cell) const { return cell.IsWithinBounds(min(), max()); }
    /// With `position` as the inclusive maximum corner: the footprint of an object on a land.
    bool ContainsIso(Vector2i cell) const;
    bool Intersects(const Bounds2i& other) const;

    int GetHashCode() const { return position.GetHashCode() ^ (size.GetHashCode() << 2); }
    std::string ToString() const;

    bool operator==(const Bounds2i&) const = default;
};

} // namespace EVCommon

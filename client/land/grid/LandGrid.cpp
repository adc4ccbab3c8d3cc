#include "client/land/grid/LandGrid.h"

#include "rules/base/Arithmetic.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>

namespace client {

namespace {

struct AnchorOffset {
    float Down = 0;
    float Across = 0;
};

AnchorOffset OffsetOf(AbstractGrid::AnchorType anchor) {
    using enum AbstractGrid::AnchorType;
    switch (anchor) {
    case Default: return {128, 0};
    case Center: return {64, 0};
    case TopRightSide: return {32, 64};
    case BottomRightSide: return {96, 64};
    case BottomLeftSide: return {96, -64};
    case TopLeftSide: return {32, -64};
    }
    throw std::out_of_range("anchorType");
}

/// A point too far out for a cell, as a wild camera or pointer may give, converts as every other number does.
int FloorToInt(float value) {
    return EVCommon::ToInt32(std::floor(value));
}

} // namespace

Vec3 LandGrid::GridPointToWorldPoint(Vector2i p, AnchorType anchorType) const {
    const AnchorOffset offset = OffsetOf(anchorType);
    // In 64 bits, so that a cell far out, as a server may send, gives a far point rather than an overflow.
    const auto x = static_cast<std::int64_t>(p.x);
    const auto y = static_cast<std::int64_t>(p.y);
    const auto across = static_cast<float>(128 * (x - y));
    const auto down = static_cast<float>(64 * (x + y));
    return {MapCenter.x + across + offset.Across, MapCenter.y - (down + offset.Down), static_cast<float>(-(x + y))};
}

Vector2i LandGrid::WorldPointToGridPoint(Vec2 w) const {
    const float u = (w.x - MapCenter.x) / 256;
    const float t = -(w.y - MapCenter.y) / 128;
    return {FloorToInt(u + t), FloorToInt(t - u)};
}

Vec3 LandGrid::GridPointIsometricOffsetToWorldPoint(Vector2i o) const {
    // In 64 bits, as the cells' own points are.
    const auto x = static_cast<std::int64_t>(o.x);
    const auto y = static_cast<std::int64_t>(o.y);
    return {static_cast<float>((y - x) * 128), static_cast<float>((y + x) * 64), 0};
}

Vec3 MapGrid::GridPointToWorldPoint(Vector2i p, AnchorType anchorType) const {
    const float half = anchorType == AnchorType::Center ? 32 : 0;
    // In 64 bits, as on the land: a server may place an encounter on a cell far out.
    const auto across = static_cast<float>(64 * static_cast<std::int64_t>(p.x));
    const auto down = static_cast<float>(64 * static_cast<std::int64_t>(p.y));
    return {MapCenter.x + across + half, MapCenter.y - (down + half), 0};
}

Vector2i MapGrid::WorldPointToGridPoint(Vec2 w) const {
    return {FloorToInt((w.x - MapCenter.x) / 64), FloorToInt(-(w.y - MapCenter.y) / 64)};
}

Vec3 MapGrid::GridPointIsometricOffsetToWorldPoint(Vector2i o) const {
    const auto x = static_cast<std::int64_t>(o.x);
    const auto y = static_cast<std::int64_t>(o.y);
    return {static_cast<float>((y - x) * 32), static_cast<float>((y + x) * 32), 0};
}

} // namespace client

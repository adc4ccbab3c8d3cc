#include "client/land/grid/LandGrid.h"

#include <cmath>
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

int FloorToInt(float value) {
    return static_cast<int>(std::floor(value));
}

} // namespace

Vec3 LandGrid::GridPointToWorldPoint(Vector2i p, AnchorType anchorType) const {
    const AnchorOffset offset = OffsetOf(anchorType);
    const auto across = static_cast<float>(128 * (p.x - p.y));
    const auto down = static_cast<float>(64 * (p.x + p.y));
    return {MapCenter.x + across + offset.Across, MapCenter.y - (down + offset.Down), static_cast<float>(-(p.x + p.y))};
}

Vector2i LandGrid::WorldPointToGridPoint(Vec2 w) const {
    const float u = (w.x - MapCenter.x) / 256;
    const float t = -(w.y - MapCenter.y) / 128;
    return {FloorToInt(u + t), FloorToInt(t - u)};
}

Vec3 LandGrid::GridPointIsometricOffsetToWorldPoint(Vector2i o) const {
    return {static_cast<float>((o.y - o.x) * 128), static_cast<float>((o.y + o.x) * 64), 0};
}

Vec3 MapGrid::GridPointToWorldPoint(Vector2i p, AnchorType anchorType) const {
    const float half = anchorType == AnchorType::Center ? 32 : 0;
    return {MapCenter.x + static_cast<float>(64 * p.x) + half, MapCenter.y - (static_cast<float>(64 * p.y) + half), 0};
}

Vector2i MapGrid::WorldPointToGridPoint(Vec2 w) const {
    return {FloorToInt((w.x - MapCenter.x) / 64), FloorToInt(-(w.y - MapCenter.y) / 64)};
}

Vec3 MapGrid::GridPointIsometricOffsetToWorldPoint(Vector2i o) const {
    return {static_cast<float>((o.y - o.x) * 32), static_cast<float>((o.y + o.x) * 32), 0};
}

} // namespace client

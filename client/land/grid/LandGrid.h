#pragma once

#include "client/land/grid/AbstractGrid.h"

namespace client {

/// The isometric grid of a land: x grows toward the lower right of the screen, y toward the lower left.
class LandGrid final : public AbstractGrid {
public:
    /// The width and height of a cell's diamond.
    static constexpr Vector2i GridElementSize{256, 128};

    /// The `Default` point is the diamond's bottom corner. z brings lower cells nearer to the camera.
    Vec3 GridPointToWorldPoint(Vector2i gridPoint, AnchorType anchorType) const override;
    /// A cell's top corner and what lies below it inside its diamond belong to it.
    Vector2i WorldPointToGridPoint(Vec2 worldPoint) const override;
    Vec3 GridPointIsometricOffsetToWorldPoint(Vector2i offset) const override;
};

/// The square grid of the world map: x grows to the right, y downward.
class MapGrid final : public AbstractGrid {
public:
    static constexpr Vector2i GridElementSize{64, 64};

    /// Every anchor but `Center` gives the top-left corner.
    Vec3 GridPointToWorldPoint(Vector2i gridPoint, AnchorType anchorType) const override;
    Vector2i WorldPointToGridPoint(Vec2 worldPoint) const override;
    Vec3 GridPointIsometricOffsetToWorldPoint(Vector2i offset) const override;
};

} // namespace client

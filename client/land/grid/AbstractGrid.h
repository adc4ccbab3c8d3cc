#pragma once

#include "client/core/Namespaces.h"
#include "engine/base/Math.h"
#include "rules/grid/Vector2i.h"

#include <iterator>

namespace client {

/// The cells around a cell, nearest first: the cell itself, then square rings of growing radius. It never ends.
class CellSpiral {
public:
    class Iterator {
    public:
        using value_type = Vector2i;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(Vector2i center) : _center(center) {}

        Vector2i operator*() const { return _center + _offset; }
        Iterator& operator++();
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(std::default_sentinel_t) const { return false; }

    private:
        Vector2i _center;
        Vector2i _offset;
        int _radius = 0;
    };

    explicit CellSpiral(Vector2i center) : _center(center) {}

    Iterator begin() const { return Iterator(_center); }
    std::default_sentinel_t end() const { return {}; }

private:
    Vector2i _center;
};

/// Turns the cells of a land or of the world map into points of the world and back.
class AbstractGrid {
public:
    /// Which point of a cell a conversion gives.
    enum class AnchorType {
        Default = 0,
        Center = 1,
        TopRightSide = 2,
        BottomRightSide = 3,
        BottomLeftSide = 4,
        TopLeftSide = 5
    };

    virtual ~AbstractGrid() = default;

    /// The world position of the top corner of cell (0, 0) on the land, of its top-left corner on the map.
    Vec2 MapCenter{0};

    virtual Vec3 GridPointToWorldPoint(Vector2i gridPoint, AnchorType anchorType) const = 0;
    virtual Vector2i WorldPointToGridPoint(Vec2 worldPoint) const = 0;
    virtual Vec3 GridPointIsometricOffsetToWorldPoint(Vector2i offset) const = 0;

    static CellSpiral GetCellsInSpiral(Vector2i pos) { return CellSpiral(pos); }
};

} // namespace client

#pragma once

#include "engine/base/Math.h"

#include <limits>
#include <optional>

namespace engine::ui {

/// Also indexes a `Vec2`.
enum Axis { Horizontal, Vertical };

constexpr Axis Across(Axis axis) {
    return axis == Horizontal ? Vertical : Horizontal;
}

/// Points of a rectangle, as fractions of its size.
inline constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
inline constexpr Vec2 Left{0, 0.5f}, Center{0.5f, 0.5f}, Right{1, 0.5f};
inline constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};

struct Insets {
    Vec2 AtMin{0}, AtMax{0};

    constexpr Insets() = default;
    constexpr Insets(float all) : Insets(all, all) {}
    constexpr Insets(float horizontal, float vertical) : Insets(horizontal, vertical, horizontal, vertical) {}
    constexpr Insets(float left, float top, float right, float bottom) : AtMin(left, bottom), AtMax(right, top) {}

    float Sum(Axis axis) const { return AtMin[axis] + AtMax[axis]; }
    Rect Shrink(const Rect& rect) const { return {rect.Min + AtMin, rect.Max - AtMax}; }
};

/// What something asks for along one axis.
struct Extent {
    float Min = 0;
    float Preferred = 0;
};

enum class Position {
    /// In the parent's row, column, grid or stack.
    InFlow,
    /// By its anchors on the parent's whole rectangle. It adds nothing to the parent's size.
    Anchored,
    /// Where code puts its object, at the size that it prefers. So is every box whose parent object has none.
    Free,
};

/// How a box stands in its parent.
struct Placement {
    static constexpr float Auto = -1;

    Position Mode = Position::InFlow;

    /// A side that is `Auto` follows the content.
    Vec2 Size{Auto};
    Vec2 MinSize{0};
    Vec2 MaxSize{std::numeric_limits<float>::infinity()};

    /// Its share of the room that is left in a row or column.
    float Flex = 0;

    /// Whether a side that is `Auto` fills the room it is given; if not, `Align` says where in that room it stands.
    glm::bvec2 Stretches{true};
    Vec2 Align = Center;

    /// The room of an anchored box, in fractions of the parent.
    Rect Anchors{BottomLeft, TopRight};
    Insets Margin;
    Vec2 Offset{0};

    /// The point that stands on the object's position, and about which it is scaled and turned.
    Vec2 Pivot = Center;
};

enum class Flow { Stack, Row, Column, Grid };

/// How a box places its children.
struct Arrangement {
    Flow Kind = Flow::Stack;
    Insets Padding;
    float Gap = 0;

    /// Where the children of a row or column stand when room is left: 0 at the left or top, 1 at the far end.
    float Justify = 0;

    /// A grid's cells are all equally wide, and as high as the highest in their line.
    int Columns = 1;

    /// Along this axis the children of a stack keep the size they prefer, however small the box.
    std::optional<Axis> Overflow;
};

} // namespace engine::ui

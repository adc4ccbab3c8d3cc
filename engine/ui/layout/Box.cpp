/*
 * Measures a tree of boxes and places them, one axis after the other. A change marks a box dirty
 * and climbs to the root of its layout, which gets scheduled. For each axis, Measure then collects
 * what dirty boxes ask for from the leaves up, and Resize and Place hand out sizes from the root
 * down. The horizontal pass comes first, since it fills the child lists and settles the widths
 * that the vertical pass relies on.
 */
#include "engine/ui/layout/Box.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/graphics/Graphic.h"

#include <algorithm>

namespace engine::ui {

namespace {

Extent Larger(Extent a, Extent b) {
    return {std::max(a.Min, b.Min), std::max(a.Preferred, b.Preferred)};
}

Extent operator+(Extent a, Extent b) {
    return {a.Min + b.Min, a.Preferred + b.Preferred};
}

Extent operator+(Extent extent, float more) {
    return extent + Extent{more, more};
}

// With no items, the unsigned count - 1 would wrap round, hence the test.
float GapsBetween(std::size_t count, float gap) {
    return count > 1 ? gap * static_cast<float>(count - 1) : 0;
}

/// How far things that together ask for `total` get from their least size (0) to their preferred one (1).
float Satisfaction(Extent total, float room) {
    // A room of 150 for an extent of 100 to 200 gives 0.5. An extent that cannot give way counts
    // as satisfied, which also avoids dividing by zero.
    return total.Preferred > total.Min ? std::clamp((room - total.Min) / (total.Preferred - total.Min), 0.f, 1.f) : 1;
}

} // namespace

// Marks the box dirty before the caller writes, which works because layout runs later. Fetch the
// reference anew for each change, as later writes through it go unnoticed.
Placement& Box::EditPlacement() {
    Invalidate();
    return _placement;
}

Arrangement& Box::EditArrangement() {
    Invalidate();
    return _arrangement;
}

void Box::SetSize(Vec2 size) {
    if (size != _placement.Size) EditPlacement().Size = size;
}

void Box::SetAnchors(const Rect& anchors) {
    if (anchors == _placement.Anchors && _placement.Mode == Position::Anchored) return;
    // The mode is set first because LayoutParent reads it: a box that was Free would otherwise not
    // reach the parent that now places it.
    _placement.Mode = Position::Anchored;
    EditPlacement().Anchors = anchors;
}

void Box::SetOffset(Vec2 offset) {
    if (offset != _placement.Offset) EditPlacement().Offset = offset;
}

Affine Box::ToScreen() const {
    const Canvas* canvas = GetObject().GetInParents<Canvas>();
    return (canvas ? canvas->ToScreen() : Affine()) * GetObject().LocalToWorld();
}

void Box::SetContentMeasure(const IContentMeasure* measure) {
    if (measure == _contentMeasure) return;
    _contentMeasure = measure;
    Invalidate();
}

// A box that is already dirty is taken to have passed the news on, so the climb stops there.
void Box::Invalidate() {
    if (!_isDirty) InvalidateUpward();
}

void Box::InvalidateUpward() {
    _isDirty = true;
    if (!IsActiveAndEnabled()) return;

    if (Box* parent = LayoutParent()) {
        parent->Invalidate();
    } else {
        UiSystem::Current().ScheduleLayout(*this);
    }
}

// Goes past the test in Invalidate: a box starts out dirty, and one marked while disabled has not
// told its parent.
void Box::OnEnable() {
    InvalidateUpward();
}

void Box::OnParentChanged() {
    InvalidateUpward();
}

Box* Box::LayoutParent() const {
    const Object* parent = GetObject().Parent();
    return parent && _placement.Mode != Position::Free ? parent->Get<Box>() : nullptr;
}

void Box::LayOutNow() {
    if (Box* parent = LayoutParent()) return parent->LayOutNow();
    if (!IsActiveAndEnabled()) return;

    for (const Axis axis : {Horizontal, Vertical}) {
        Measure(axis);
        Resize(axis, _extent[axis].Preferred);
    }
}

void Box::Measure(Axis axis) {
    if (!_isDirty) return;

    // The vertical pass reuses these lists. A clean box keeps those of its last layout, which
    // Resize needs when its size changes.
    if (axis == Horizontal) {
        _inFlow.clear();
        _anchored.clear();
        for (const Object* object : GetObject().Children()) {
            Box* child = object->IsActiveSelf() ? object->Get<Box>() : nullptr;
            if (!child || child->_placement.Mode == Position::Free) continue;
            (child->_placement.Mode == Position::InFlow ? _inFlow : _anchored).push_back(child);
        }
    }
    for (Box* child : _inFlow) child->Measure(axis);
    for (Box* child : _anchored) child->Measure(axis);

    if (const float fixed = _placement.Size[axis]; fixed != Placement::Auto) {
        _extent[axis] = {fixed, fixed};
        return;
    }

    Extent content = MeasureChildren(axis);
    if (_graphic) content = Larger(content, _graphic->Measure(axis));
    if (_contentMeasure) content = Larger(content, _contentMeasure->MeasureContent(axis));
    if (_arrangement.Overflow == axis) content.Min = 0;
    content = content + _arrangement.Padding.Sum(axis);

    const auto limit = [&](float size) {
        // The lower limit is applied last and so wins: a MinSize of 50 with a MaxSize of 40 gives
        // 50.
        return std::max(std::min(size, _placement.MaxSize[axis]), _placement.MinSize[axis]);
    };
    _extent[axis] = {limit(content.Min), limit(content.Preferred)};
}

Extent Box::MeasureChildren(Axis axis) const {
    if (_arrangement.Kind == Flow::Grid) return MeasureGrid(axis);

    Extent total;
    if (!RunsAlong(axis)) {
        for (const Box* child : _inFlow) total = Larger(total, child->OuterExtent(axis));
        return total;
    }

    // Flexible children keep their proportions, so the neediest sets the size of all.
    float flex = 0;
    float perFlex = 0;
    for (const Box* child : _inFlow) {
        Extent extent = child->OuterExtent(axis);
        // Shares of 1 and 2 that prefer 100 and 120 need 100 and 60 per unit of flex. The larger
        // counts, so together they prefer 300. Zeroing the child's own preferred size keeps it
        // from being added twice.
        if (const float share = child->_placement.Flex; share > 0) {
            flex += share;
            perFlex = std::max(perFlex, std::exchange(extent.Preferred, 0) / share);
        }
        total = total + extent;
    }
    total.Preferred += flex * perFlex;
    return total + GapsBetween(_inFlow.size(), _arrangement.Gap);
}

// Cells of 40 to 60 in 3 columns with gaps of 10 ask for a width of 140 to 200. Columns must be at
// least 1, or the loop over the lines would not advance.
Extent Box::MeasureGrid(Axis axis) const {
    const std::size_t columns = _arrangement.Columns;
    Extent total;
    if (axis == Horizontal) {
        Extent cell;
        for (const Box* child : _inFlow) cell = Larger(cell, child->OuterExtent(axis));
        return Extent{cell.Min * columns, cell.Preferred * columns} + GapsBetween(columns, _arrangement.Gap);
    }

    for (std::size_t first = 0; first < _inFlow.size(); first += columns) {
        total = total + GridLineExtent(first) + (first > 0 ? _arrangement.Gap : 0);
    }
    return total;
}

Extent Box::GridLineExtent(std::size_t first) const {
    Extent line;
    for (std::size_t i = first; i < std::min(first + _arrangement.Columns, _inFlow.size()); ++i) {
        line = Larger(line, _inFlow[i]->OuterExtent(Vertical));
    }
    return line;
}

Extent Box::OuterExtent(Axis axis) const {
    return _extent[axis] + _placement.Margin.Sum(axis);
}

bool Box::RunsAlong(Axis axis) const {
    return _arrangement.Kind == (axis == Horizontal ? Flow::Row : Flow::Column);
}

void Box::Resize(Axis axis, float size) {
    // A new size makes even a clean box dirty, so that its children are placed again and a new
    // width leads to a new height.
    if (size != _size[axis]) {
        _size[axis] = size;
        _isDirty = true;
        UiSystem::Current().NoteResized(*this);
    }
    if (!_isDirty) return;

    const float edge = LocalRect().Min[axis];
    const float start = edge + _arrangement.Padding.AtMin[axis];
    const float room = std::max(size - _arrangement.Padding.Sum(axis), 0.f);

    if (RunsAlong(axis)) {
        PlaceInLine(axis, start, room);
    } else if (_arrangement.Kind == Flow::Grid) {
        PlaceInGrid(axis, start, room);
    } else {
        for (Box* child : _inFlow) {
            // The child gets extra room for what it lacks. Vertically the start moves down by as
            // much, which keeps the top edge in place: a child of 160 in a room of 100 starts 60
            // lower.
            const float excess =
                _arrangement.Overflow == axis ? std::max(child->OuterExtent(axis).Preferred - room, 0.f) : 0;
            child->Place(axis, axis == Vertical ? start - excess : start, room + excess, false);
        }
    }

    for (Box* child : _anchored) {
        const Rect& anchors = child->_placement.Anchors;
        child->Place(axis, edge + anchors.Min[axis] * size, anchors.Size()[axis] * size, false);
    }
    if (axis == Vertical) _isDirty = false;
}

void Box::PlaceInLine(Axis axis, float start, float room) {
    const float gaps = GapsBetween(_inFlow.size(), _arrangement.Gap);

    Extent rigid;
    float flex = 0;
    float flexMin = 0;
    for (const Box* child : _inFlow) {
        if (child->_placement.Flex > 0) {
            flex += child->_placement.Flex;
            flexMin += child->OuterExtent(axis).Min;
        } else {
            rigid = rigid + child->OuterExtent(axis);
        }
    }
    // Rigid children give way together, once the least sizes of the flexible ones are set aside.
    // With a room of 200, no gaps, a rigid extent of 100 to 200 and a flexible minimum of 50, this
    // is 0.5: the rigid ones take 150 and leave 50.
    const float satisfaction = Satisfaction(rigid, room - gaps - flexMin);
    const float spare = room - gaps - Lerp(rigid.Min, rigid.Preferred, satisfaction);

    // A flexible child whose share would be too small keeps its least size, at the cost of the others.
    float perFlex = flex > 0 ? spare / flex : 0;
    // Each round sets aside the children held at their least size and splits the rest anew, until
    // nothing changes. With 100 spare, two shares of 1 and least sizes of 70 and 0, perFlex falls
    // from 50 to 30. It only falls, so a child once set aside stays so.
    for (std::size_t round = 0; flex > 0 && round < _inFlow.size(); ++round) {
        float shared = spare;
        float sharing = flex;
        for (const Box* child : _inFlow) {
            const float share = child->_placement.Flex;
            if (share == 0 || share * perFlex >= child->OuterExtent(axis).Min) continue;
            shared -= child->OuterExtent(axis).Min;
            sharing -= share;
        }
        if (sharing <= 0 || std::exchange(perFlex, shared / sharing) == shared / sharing) break;
    }

    float along = flex > 0 ? 0 : spare * _arrangement.Justify;
    for (Box* child : _inFlow) {
        const Extent extent = child->OuterExtent(axis);
        const float share = child->_placement.Flex;
        const float size =
            share > 0 ? std::max(share * perFlex, extent.Min) : Lerp(extent.Min, extent.Preferred, satisfaction);
        // Vertical coordinates grow upwards, so a column fills from the top: in a room of 100, a
        // first child of 30 starts at 70.
        child->Place(axis, axis == Horizontal ? start + along : start + room - along - size, size, true);
        along += size + _arrangement.Gap;
    }
}

void Box::PlaceInGrid(Axis axis, float start, float room) {
    const std::size_t columns = _arrangement.Columns;
    const float gap = _arrangement.Gap;

    if (axis == Horizontal) {
        const float width = (room - GapsBetween(columns, gap)) / columns;
        for (std::size_t i = 0; i < _inFlow.size(); ++i) {
            _inFlow[i]->Place(axis, start + (i % columns) * (width + gap), width, false);
        }
        return;
    }

    const float satisfaction = Satisfaction(MeasureGrid(axis), room);
    // Starts one gap above the top, because the first line subtracts a gap too.
    float bottom = start + room + gap;
    float height = 0;
    for (std::size_t i = 0; i < _inFlow.size(); ++i) {
        if (i % columns == 0) {
            const Extent line = GridLineExtent(i);
            height = Lerp(line.Min, line.Preferred, satisfaction);
            bottom -= gap + height;
        }
        _inFlow[i]->Place(axis, bottom, height, false);
    }
}

void Box::Place(Axis axis, float start, float room, bool fillsRoom) {
    start += _placement.Margin.AtMin[axis];
    room -= _placement.Margin.Sum(axis);

    const Extent extent = _extent[axis];
    const bool isAnchored = _placement.Mode == Position::Anchored;
    float size = isAnchored ? extent.Preferred : std::max(std::min(room, extent.Preferred), extent.Min);
    if (_placement.Size[axis] == Placement::Auto && (fillsRoom || _placement.Stretches[axis])) {
        // A stretched side may exceed what the box prefers, up to MaxSize, but does not fall below
        // its least size.
        size = std::max(std::min(room, _placement.MaxSize[axis]), extent.Min);
    }
    Resize(axis, size);

    Vec2 position(GetObject().LocalPosition());
    // Align splits the room left over, and Pivot leads from the lower edge to the object's
    // position: a size of 100 centred in a room of 200 gives 50 + 50 from the start.
    position[axis] =
        start + (room - size) * _placement.Align[axis] + size * _placement.Pivot[axis] + _placement.Offset[axis];
    GetObject().SetLocalPosition(position);
}

} // namespace engine::ui

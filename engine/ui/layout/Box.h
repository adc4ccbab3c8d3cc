#pragma once

#include "engine/scene/Object.h"
#include "engine/ui/layout/Placement.h"

#include <array>
#include <vector>

namespace engine::ui {

class Graphic;

/// What a component on a box needs along an axis beyond the box's children, as a list needs room for its rows. The box
/// asks it while it measures; it calls `Invalidate` when that changes.
class IContentMeasure {
public:
    virtual Extent MeasureContent(Axis axis) const = 0;

protected:
    ~IContentMeasure() = default;
};

/// The rectangle of an object on a canvas. It lays out the boxes of its child objects.
///
/// Widths are settled before heights, so a wrapped text can ask for the height it needs. Where room is short, all that
/// has no fixed size gives way. Layout runs at the end of a frame, and only for what has changed.
class Box final : public Component {
public:
    // These hold for the object and all below it.
    float Alpha = 1;
    bool IsGreyed = false;
    bool IsPressedIn = false;
    bool ClipsChildren = false;
    bool LetsTapsThrough = false;

    /// How far inside the rectangle the children are cut off.
    float ClipInset = 0;

    /// Whether the rectangle is found by a pointer and hides what lies behind from it.
    bool IsTapTarget = false;

    /// Raised after the layout that changed the size.
    Event<> Resized;

    const Placement& GetPlacement() const { return _placement; }
    Placement& EditPlacement();
    const Arrangement& GetArrangement() const { return _arrangement; }
    Arrangement& EditArrangement();

    void SetSize(Vec2 size);
    void SetAnchors(const Rect& anchors);
    void SetOffset(Vec2 offset);

    /// As of the last layout.
    Vec2 Size() const { return _size; }
    Rect LocalRect() const { return {-_placement.Pivot * _size, (1.f - _placement.Pivot) * _size}; }

    /// From the object's own space to screen pixels.
    Affine ToScreen() const;
    Rect ScreenRect() const { return ToScreen() * LocalRect(); }

    /// The object's graphic, while that is enabled.
    Graphic* GetGraphic() const { return _graphic; }

    /// Null, or what measures content of the box's own beside its graphic. It must outlive the box, or be cleared.
    void SetContentMeasure(const IContentMeasure* measure);

    /// What it asked for, margins included, as of the last measure.
    Extent MeasuredExtent(Axis axis) const { return OuterExtent(axis); }

    /// Asks for a layout.
    void Invalidate();

    /// Lays out, without waiting for the end of the frame, the tree that this box is part of.
    void LayOutNow();

protected:
    void OnEnable() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override { Invalidate(); }

private:
    friend class Graphic;

    /// Null for the root of a layout.
    Box* LayoutParent() const;
    void InvalidateUpward();

    void Measure(Axis axis);
    Extent MeasureChildren(Axis axis) const;
    Extent MeasureGrid(Axis axis) const;
    Extent OuterExtent(Axis axis) const;
    Extent GridLineExtent(std::size_t first) const;
    bool RunsAlong(Axis axis) const;

    void Resize(Axis axis, float size);
    void PlaceInLine(Axis axis, float start, float room);
    void PlaceInGrid(Axis axis, float start, float room);

    /// Puts this box into the room that its parent gives it.
    void Place(Axis axis, float start, float room, bool fillsRoom);

    Placement _placement;
    Arrangement _arrangement;
    Graphic* _graphic = nullptr;
    const IContentMeasure* _contentMeasure = nullptr;

    /// The shown children, as of the last layout.
    std::vector<Box*> _inFlow;
    std::vector<Box*> _anchored;

    std::array<Extent, 2> _extent;
    Vec2 _size{0};
    bool _isDirty = true;
};

} // namespace engine::ui

#pragma once

#include "engine/input/Handlers.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

/// A clipping box whose content moves along one axis by drag and wheel, glides on, and springs back from its ends.
class Scroller : public Widget, public IDragHandler, public IScrollHandler {
public:
    Axis Direction = Vertical;

    /// Shows which part of the content is in view by its anchors; hidden while all is. Optional.
    Handle<Box> Thumb;

    /// How far the content has moved from its start, which is at the top or the left.
    float ScrollPosition() const { return _position; }
    float MaxScrollPosition() const;

    /// Also ends any glide.
    void SetScrollPosition(float position);

    bool IsDragging() const { return _isDragging; }
    virtual void StopMovement() { _velocity = 0; }

    void OnBeginDrag(PointerEventData& event) override;
    void OnDrag(PointerEventData& event) override;
    void OnEndDrag(PointerEventData& event) override;
    void OnScroll(PointerEventData& event) override;
    void Update() override;

protected:
    void OnEnable() override;

    virtual float ContentLength() const = 0;
    virtual void OnScrolled() = 0;

    /// The box less its padding.
    Rect Viewport() const;

    void MoveTo(float position);

    /// Brings the position back within the content, unless a drag or its rebound has taken it beyond.
    void KeepInRange();
    void ShowThumb() const;

private:
    float Overshoot() const;

    float _position = 0;
    float _velocity = 0;
    float _draggedThisFrame = 0;
    bool _isDragging = false;
    bool _isRebounding = false;
};

} // namespace engine::ui

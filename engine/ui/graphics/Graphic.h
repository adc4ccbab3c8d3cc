#pragma once

#include "engine/ui/Widget.h"

namespace engine {
class DrawList;
}

namespace engine::ui {

/// What a graphic inherits from the boxes above it.
struct Look {
    Color Tint;
    bool IsGreyed = false;
};

/// What is drawn in a box, behind the box's children. An object has at most one.
class Graphic : public Widget {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color.A = alpha; }

    /// The box's width is settled by the time its height is asked for.
    virtual Extent Measure(Axis) { return {}; }

    virtual void Draw(DrawList& list, const Affine& transform, const Look& look) = 0;

    /// Graphics with the same key can share a draw call.
    virtual const void* BatchKey(const Look&) const { return nullptr; }

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// The box less its padding.
    Rect ContentRect() const;

private:
    Color _color;
};

} // namespace engine::ui

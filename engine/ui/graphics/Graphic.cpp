/*
 * Registers itself with its box while enabled; both changes invalidate the box, whose content has
 * changed.
 */
#include "engine/ui/graphics/Graphic.h"

namespace engine::ui {

void Graphic::OnEnable() {
    GetBox()._graphic = this;
    GetBox().Invalidate();
}

void Graphic::OnDisable() {
    GetBox()._graphic = nullptr;
    GetBox().Invalidate();
}

Rect Graphic::ContentRect() const {
    return GetBox().GetArrangement().Padding.Shrink(GetBox().LocalRect());
}

} // namespace engine::ui

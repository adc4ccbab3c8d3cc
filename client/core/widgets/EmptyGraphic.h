/*
 * Draws nothing, yet marks its box as a tap target for as long as the component is enabled.
 */
#pragma once

#include "client/core/Namespaces.h"
#include "engine/ui/graphics/Graphic.h"

namespace client {

/// Invisible, but takes touches.
class EmptyGraphic : public ui::Graphic {
public:
    void Draw(DrawList&, const Affine&, const ui::Look&) override {}

protected:
    void OnEnable() override { GetBox().IsTapTarget = true; }
    void OnDisable() override { GetBox().IsTapTarget = false; }
};

} // namespace client

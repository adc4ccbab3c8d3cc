#pragma once

#include "engine/input/Raycaster.h"

namespace client {

/// Picks the colliders that the camera on its object sees, in the order in which their objects are drawn.
class Renderer2DRaycaster final : public engine::Raycaster {
public:
    engine::LayerMask EventMask = engine::LayerMask::All();
    /// 0 for no limit.
    std::size_t MaxRayIntersections = 0;

    void Raycast(engine::Vec2 screenPosition, std::vector<engine::RaycastResult>& results) override;
};

} // namespace client

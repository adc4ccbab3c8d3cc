#pragma once

#include "engine/base/Ambient.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Layer.h"

#include <span>

namespace engine {

/// Finds the enabled colliders at a point. It must outlive the scenes.
class Physics final : public Ambient<Physics> {
public:
    Physics() = default;

    /// Those on the given layers, the nearest (lowest z) first. Valid until the next query.
    std::span<Collider* const> CollidersAt(Vec2 worldPoint, LayerMask layers = LayerMask::All());

    /// The nearest one, or null.
    Collider* ColliderAt(Vec2 worldPoint, LayerMask layers = LayerMask::All());

private:
    friend class Collider;

    Roster<Collider> _colliders;
    std::vector<Collider*> _hits;
};

} // namespace engine

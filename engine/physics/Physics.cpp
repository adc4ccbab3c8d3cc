/*
 * Answers point queries by asking the enabled colliders on the wanted layers, and keeps the hits
 * sorted by depth in one list that every query reuses.
 */
#include "engine/physics/Physics.h"

#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {

std::span<Collider* const> Physics::CollidersAt(Vec2 worldPoint, LayerMask layers) {
    const auto depth = [](const Collider* collider) { return collider->GetObject().Position().z; };

    _hits.clear();
    for (Collider* collider : _colliders) {
        if (layers.Contains(collider->GetObject().GetLayer()) && collider->Contains(worldPoint)) {
            // Goes after those of equal depth, so ties keep the roster's order.
            _hits.insert(std::ranges::upper_bound(_hits, depth(collider), {}, depth), collider);
        }
    }
    return _hits;
}

Collider* Physics::ColliderAt(Vec2 worldPoint, LayerMask layers) {
    const auto hits = CollidersAt(worldPoint, layers);
    return hits.empty() ? nullptr : hits.front();
}

} // namespace engine

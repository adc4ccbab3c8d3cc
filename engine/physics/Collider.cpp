/*
 * Tests world points against shapes kept in local space, and enters enabled colliders in the
 * current Physics' roster, where its queries find them.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/Geometry.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {

Bounds Collider::GetBounds() const {
    return GetObject().LocalToWorld() * LocalBounds();
}

bool Collider::Contains(Vec2 worldPoint) const {
    // The inverse is worked out only for points within the world bounds.
    return GetBounds().Contains(worldPoint) && ContainsLocal(GetObject().LocalToWorld().Inverse() * worldPoint);
}

void Collider::OnEnable() {
    Physics::Current()._colliders.Add(*this);
}

void Collider::OnDisable() {
    Physics::Current()._colliders.Remove(*this);
}

bool CapsuleCollider::ContainsLocal(Vec2 point) const {
    const float radius = std::min(Size.x, Size.y) / 2;
    // A size of (4, 2) gives radius 1 and a spine from (-1, 0) to (1, 0); equal sides leave a
    // single point, hence a circle.
    const Vec2 spine = Size / 2.f - radius;
    const Vec2 offset = point - Center;
    return glm::distance(offset, glm::clamp(offset, -spine, spine)) <= radius;
}

void PolygonCollider::SetPaths(std::vector<Path> paths) {
    _paths = std::move(paths);

    Path corners;
    for (const Path& path : _paths) corners.insert(corners.end(), path.begin(), path.end());
    // Must be renewed whenever the paths change.
    _bounds = BoundsOf(corners);
}

bool PolygonCollider::ContainsLocal(Vec2 point) const {
    return std::ranges::any_of(_paths, [point](const Path& path) { return IsInside(path, point); });
}

} // namespace engine

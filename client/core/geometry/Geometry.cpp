/*
 * Stateless helpers for the mesh of a cell and for points and heights of bounds and colliders.
 */
#include "client/core/geometry/Geometry.h"

#include "engine/physics/Collider.h"

namespace client {

Mesh Cell::CreateMesh(float width, float height) {
    // Corners run top, right, bottom, left; the triangles are the left and right halves, sharing
    // the vertical diagonal.
    return {{{0, height / 2}, {width / 2, 0}, {0, -height / 2}, {-width / 2, 0}}, {2, 3, 0, 2, 0, 1}};
}

Vec3 BoundsExtensions::GetTopCenterPoint(const Bounds& bounds) {
    return {bounds.Center().x, bounds.Max.y, 1};
}

float ColliderExtensions::GetHeight(const Collider& collider) {
    if (const auto* capsule = dynamic_cast<const CapsuleCollider*>(&collider)) return capsule->Size.y;
    if (const auto* circle = dynamic_cast<const CircleCollider*>(&collider)) return 2 * circle->Radius;
    return collider.GetBounds().Height();
}

} // namespace client

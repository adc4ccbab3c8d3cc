#pragma once

#include "client/core/Namespaces.h"
#include "engine/drawing/Mesh.h"

namespace engine {
class Collider;
}

namespace client {

namespace Cell {
/// The diamond of one grid cell, about the origin.
Mesh CreateMesh(float width, float height);
} // namespace Cell

namespace BoundsExtensions {
/// Where floating panels and texts stand. Its z is always 1.
Vec3 GetTopCenterPoint(const Bounds& bounds);
} // namespace BoundsExtensions

namespace ColliderExtensions {
/// For a capsule or a circle its own height, whatever its object's scale; else its height in the world.
float GetHeight(const Collider& collider);
} // namespace ColliderExtensions

} // namespace client

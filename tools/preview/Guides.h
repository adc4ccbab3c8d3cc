#pragma once

namespace engine {
class DrawList;
class Object;
} // namespace engine

namespace preview {

/// Outlines the colliders in magenta, and crosses the object's origin in red and each tagged child in cyan.
void DrawGuides(engine::DrawList& list, const engine::Object& object);

} // namespace preview

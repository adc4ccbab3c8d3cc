#pragma once

#include "engine/base/Math.h"

#include <vector>

namespace engine {

/// Flat, untextured triangles.
class Mesh {
public:
    Mesh() = default;

    /// Three indices to a triangle. Throws if one names no vertex.
    Mesh(std::vector<Vec2> vertices, std::vector<int> indices);

    const std::vector<Vec2>& Vertices() const { return _vertices; }
    const std::vector<int>& Indices() const { return _indices; }
    const Bounds& GetBounds() const { return _bounds; }

private:
    std::vector<Vec2> _vertices;
    std::vector<int> _indices;
    Bounds _bounds;
};

} // namespace engine

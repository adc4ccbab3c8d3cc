/*
 * Takes over the vertex and index lists, measures their bounds once and refuses incomplete
 * triangles.
 */
#include "engine/drawing/Mesh.h"

#include "engine/physics/Geometry.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// The bounds come from the member, as the parameter has been moved from by then.
Mesh::Mesh(std::vector<Vec2> vertices, std::vector<int> indices)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _bounds(BoundsOf(_vertices)) {
    const auto isVertex = [this](int index) { return index >= 0 && index < std::ssize(_vertices); };
    if (_indices.size() % 3 != 0 || !std::ranges::all_of(_indices, isVertex)) {
        throw std::invalid_argument("A mesh needs three of its vertices for each triangle");
    }
}

} // namespace engine

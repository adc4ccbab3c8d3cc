/*
 * Holds a mesh of its own and gives the base class what it needs: bounds to cull by, and a Draw
 * that adds the triangles.
 */
#pragma once

#include "engine/drawing/Mesh.h"
#include "engine/drawing/Renderer.h"

namespace engine {

/// Fills a mesh with its `Tint`.
class MeshRenderer final : public Renderer {
public:
    explicit MeshRenderer(Mesh mesh = {}) : _mesh(std::move(mesh)) {}

    const Mesh& GetMesh() const { return _mesh; }
    void SetMesh(Mesh mesh) { _mesh = std::move(mesh); }

    Rect LocalBounds() const override { return _mesh.GetBounds(); }

protected:
    void Draw(DrawList& list, const Affine& transform, Color tint) override;

private:
    Mesh _mesh;
};

} // namespace engine

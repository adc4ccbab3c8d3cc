/*
 * Hands its mesh to the list, with leader and effect already applied.
 */
#include "engine/drawing/MeshRenderer.h"

#include "engine/drawing/DrawList.h"

namespace engine {

void MeshRenderer::Draw(DrawList& list, const Affine& transform, Color tint) {
    list.AddMesh(_mesh, transform, tint);
}

} // namespace engine

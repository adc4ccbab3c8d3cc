/*
 * Builds the marker as a tinted, see-through diamond mesh on a new child object.
 */
#include "client/land/level/LandCell.h"

#include "client/core/geometry/Geometry.h"
#include "client/core/kit/Theme.h"
#include "client/core/scene/Layers.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/scene/Object.h"

namespace client {

LandCell& LandCell::Make(Object& parent) {
    Object& object = parent.CreateChild("LandCell");
    // The same size as `LandGrid::GridElementSize`, so that the diamond covers one cell when it
    // stands on the cell's `Center` point.
    auto& renderer = object.Add<MeshRenderer>(Cell::CreateMesh(256, 128));
    renderer.Tint = kit::colors::Warning.WithAlpha(0.55f);
    renderer.SetSortingLayer(engine::SortingLayer(layers::Constructions));
    // Over the buildings, which would hide it.
    renderer.SetSortingOrder(100);
    return object.Add<LandCell>();
}

} // namespace client

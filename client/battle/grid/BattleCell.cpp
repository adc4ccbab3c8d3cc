/*
 * Builds and colours the diamonds that mark a skill's area. Make prepares the object with its
 * renderer and collider, OnCreate gives it a mesh, and each setter stores its flag and recolours
 * at once.
 */
#include "client/battle/grid/BattleCell.h"

#include "client/battle/grid/BattleGridView.h"
#include "client/core/geometry/Geometry.h"
#include "client/core/scene/Layers.h"
#include "engine/physics/Collider.h"

namespace client {

const BattleCellConfig& BattleCellConfig::Default() {
    static const BattleCellConfig Defaults;
    return Defaults;
}

BattleCell& BattleCell::Make(Object& parent) {
    Object& object = parent.CreateChild("BattleCell");
    auto& renderer = object.Add<MeshRenderer>();
    renderer.SetSortingLayer(SortingLayer(layers::BattleGrids));
    renderer.SetSortingOrder(1);
    // Taps on the cell reach the marker above it.
    constexpr Vec2 Half = BattleGridView::GridElementSize / 2.f;
    object.Add<PolygonCollider>(
        std::vector<PolygonCollider::Path>{{{-Half.x, 0}, {0, Half.y}, {Half.x, 0}, {0, -Half.y}}});
    return object.Add<BattleCell>();
}

void BattleCell::OnCreate() {
    _renderer = GetObject().GetOrAdd<MeshRenderer>();
    _renderer->SetMesh(Cell::CreateMesh(BattleGridView::GridElementSize.x, BattleGridView::GridElementSize.y));
    Recolor();
}

void BattleCell::SetCanHitThere(bool value) {
    _canHitThere = value;
    Recolor();
}

void BattleCell::SetIsPositive(bool value) {
    _isPositive = value;
    Recolor();
}

void BattleCell::SetIsPartial(bool value) {
    _isPartial = value;
    Recolor();
}

// The first match wins: a positive cell out of reach is drawn as blocked, and a partial one in
// reach hides whether it is positive.
Color BattleCell::CurrentColor() const {
    const BattleCellConfig& config = BattleCellConfig::Default();
    if (!_canHitThere) return config.BlockedColor;
    if (_isPartial) return config.PartialColor;
    if (_isPositive) return config.PositiveColor;
    return config.TargetColor;
}

void BattleCell::Recolor() {
    // A flag set before OnCreate has found the renderer is only stored; OnCreate then applies the
    // colour.
    if (_renderer) _renderer->Tint = CurrentColor();
}

} // namespace client

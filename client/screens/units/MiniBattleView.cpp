#include "client/screens/units/MiniBattleView.h"

#include "client/core/geometry/Geometry.h"
#include "client/core/kit/Theme.h"
#include "client/core/scene/Layers.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/drawing/Texture.h"
#include "engine/scene/Object.h"

namespace client {

namespace {

/// Only the view's own camera draws it.
constexpr std::string_view PreviewLayer = "SkillPreview";

/// Well away from any land, map or battle, so that no other camera or tap comes near it.
constexpr Vec2 FarAway{0, -100000};

/// The middle of a 5 × 5 grid that grows to the lower left, from the middle cell of its front row.
constexpr Vec2 GridMiddle{-360, -180};

/// A tile a little smaller than its cell, so that the gaps between them show the grid.
constexpr float TileScale = 0.86f;

/// The grid with a margin of half a cell above and below.
constexpr float ViewHalfHeight = 495;

} // namespace

MiniBattleView& MiniBattleView::Make(Object& parent) {
    const Layer layer(PreviewLayer);
    Object& object = parent.CreateChild("MiniBattleView");
    object.SetActive(false);
    object.SetLocalPosition(FarAway);

    auto& camera = object.Add<engine::Camera>();
    camera.OrthographicSize = ViewHalfHeight;
    camera.CullingMask = LayerMask(layer);
    camera.Background = Color{0, 0, 0, 0};
    camera.Target = std::make_shared<Texture>(PictureWidth, PictureHeight, Texture::Kind::Target);

    Object& gridObject = object.CreateChild("BattleGrid");
    gridObject.SetLocalPosition(-GridMiddle);
    auto& outline = gridObject.Add<MeshRenderer>();
    // Drawn over the screen's light panel.
    outline.Tint = kit::colors::Text;
    outline.SetSortingLayer(SortingLayer(layers::BattleGrids));
    auto& grid = gridObject.Add<BattleGridView>();

    Object& markerObject = object.CreateChild("AttackMarker");
    auto& marker = markerObject.Add<client::AttackMarker>();
    marker.RenderLayer = layer;
    markerObject.SetActive(false);

    auto& view = object.Add<MiniBattleView>();
    view.Camera = camera;
    view.BattleGrid = grid;
    view.AttackMarker = marker;
    view._picture = Sprite::Of(camera.Target);
    object.SetLayerRecursively(layer);
    return view;
}

void MiniBattleView::Load(CombatArea& area) {
    BattleGrid->Load(area);
    if (&area == _tiledArea) return;
    _tiledArea = &area;
    for (const auto& tile : _tiles) {
        if (tile) tile->Destroy();
    }
    _tiles.clear();
    if (!area.Layout()) return;

    Object& gridObject = BattleGrid->GetObject();
    const Mesh mesh =
        Cell::CreateMesh(BattleGridView::GridElementSize.x * TileScale, BattleGridView::GridElementSize.y * TileScale);
    for (const Vector2i cell : *area.Layout()) {
        Object& tile = gridObject.CreateChild("Tile");
        tile.SetLayer(gridObject.GetLayer());
        tile.SetLocalPosition(BattleGrid->GridPointToLocal(cell));
        auto& renderer = tile.Add<MeshRenderer>();
        renderer.SetMesh(mesh);
        renderer.Tint = kit::colors::Faint.WithAlpha(0.25f);
        renderer.SetSortingLayer(SortingLayer(layers::BattleGrids));
        _tiles.emplace_back(tile);
    }
}

} // namespace client

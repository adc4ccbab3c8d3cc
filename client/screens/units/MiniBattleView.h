#pragma once

#include "client/battle/grid/AttackMarker.h"
#include "client/battle/grid/BattleGridView.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Sprite.h"

namespace client {

/// A small battle grid, far from everything else and on a layer of its own, that its own camera draws into a
/// picture for the screens. Its marker shows the cells that a skill hits. It is switched on only while a screen
/// shows its picture.
class MiniBattleView final : public Component {
public:
    /// The size of the picture, in pixels; twice as wide as high, like the grid.
    static constexpr int PictureWidth = 440;
    static constexpr int PictureHeight = 220;

    Handle<engine::Camera> Camera;
    Handle<BattleGridView> BattleGrid;
    Handle<client::AttackMarker> AttackMarker;

    /// What the camera draws; it lives as long as the view.
    const Sprite& Picture() const { return _picture; }

    /// Lays the grid out over the area, each cell on a faint tile of its own so that it reads at this size.
    void Load(CombatArea& area);

    /// The view, switched off, under a parent that is no canvas.
    static MiniBattleView& Make(Object& parent);

private:
    Sprite _picture;
    std::vector<Handle<Object>> _tiles;
    /// The area that the tiles were laid for.
    const CombatArea* _tiledArea = nullptr;
};

} // namespace client

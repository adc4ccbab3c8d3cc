/*
 * Once per late update the mouse position becomes a world point, the level's grid turns that point
 * into a cell, and the cell gives the point on which this object is placed. The cell and the
 * mouse's point are then shown as two debug labels. `Initialize` has to come before `OnCreate`,
 * since without a config the component turns itself off.
 */
#include "client/land/grid/TileSnapGridTester.h"

#include "client/core/config/IClientConfigProvider.h"
#include "client/land/grid/AbstractGrid.h"
#include "client/land/level/ObjectLevelManagerBase.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/Graphics.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"

#include <fmt/format.h>

namespace client {

namespace {

constexpr Color LabelTint{1, 0, 0, 1};

/// The area that lies `left` and `top` of the screen's size from its top-left corner, 20 % wide and 10 % high.
Rect LabelArea(Vec2 screen, float left, float top) {
    const Vec2 size = screen * Vec2(0.2f, 0.1f);
    // y grows upward here, so the height is taken off to reach the lower edge: on a 1000 by 500
    // screen, left 0.01 and top 0.2 give min (10, 350) and max (210, 400).
    const Vec2 min(screen.x * left, screen.y * (1 - top) - size.y);
    return {min, min + size};
}

} // namespace

void TileSnapGridTester::Initialize(Camera& camera, ObjectLevelManagerBase& levelManager,
                                    const IClientConfigProvider& configProvider) {
    _camera = camera;
    _levelManager = levelManager;
    _configProvider = &configProvider;
}

void TileSnapGridTester::OnCreate() {
    if (!_configProvider || !_configProvider->GlobalProjectSettings().Features.IsCheatsEnabled) SetEnabled(false);
}

void TileSnapGridTester::LateUpdate() {
    if (!_camera || !_levelManager) return;
    const Vec2 mouse = _camera->ScreenToWorldPoint(Input::Current().MousePosition());
    const AbstractGrid& grid = _levelManager->Grid();
    const Vector2i cell = grid.WorldPointToGridPoint(mouse);
    // `Default` is the bottom corner of the diamond on a `LandGrid` but the top-left corner of the
    // square on a `MapGrid`.
    GetObject().SetPosition(grid.GridPointToWorldPoint(cell, AbstractGrid::AnchorType::Default));

    Graphics& graphics = Graphics::Current();
    const Vec2 screen = graphics.ScreenSize();
    graphics.ShowDebugLabel(
        {LabelArea(screen, 0.01f, 0.2f), fmt::format("TileI (new): {}/{}", cell.x, cell.y), LabelTint});
    graphics.ShowDebugLabel(
        {LabelArea(screen, 0.01f, 0.23f), fmt::format("Mouse: {}/{}", mouse.x, mouse.y), LabelTint});
}

} // namespace client

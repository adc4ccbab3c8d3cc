#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

#include <string_view>

namespace engine {
class Camera;
}

namespace client {

/// Moves and zooms the scene's camera, and keeps its view inside the map. An orthographic size is half the height of
/// the view in world units.
class CameraController final : public engine::Component {
public:
    /// The orthographic size at zoom 1.
    static constexpr float RefOrthographicSize = 540;
    /// The band along the screen's edges in which dragging scrolls, as a share of the screen.
    static constexpr float ScreenMoveBorderSize = 0.1f;
    /// World units per step of that scrolling.
    static constexpr float ScreenMoveSpeed = 30;

    // Zooms count from the closest view to the farthest.
    float MinZoom = 1;
    float DefaultZoom = 2;
    float MaxZoom = 3;

    // Orthographic size per pixel of a pinch, and per notch of the wheel.
    float ZoomSpeed = 0.9f;
    float ZoomPerScroll = 30;

    // Both are 0 until the bounds are set.
    float MinOrthographicSize = 0;
    float MaxOrthographicSize = 0;

    void Initialize(engine::Camera& camera);

    engine::Camera& GetCamera() const { return *_camera; }

    /// The area that the camera may show. Setting it applies the default zoom.
    void SetBounds(const engine::Bounds& bounds);
    void RecalculateCameraZoom();

    /// 1 at the default zoom, less when zoomed in.
    float CurrentZoom() const;

    /// The scale at which something on a world canvas stands as large as on the screen's canvas, at any zoom.
    float ScreenScale() const;

    /// Frames the box, with room for the battle's panel below it.
    engine::Tween FitToBounds(const engine::Bounds& target, float seconds);
    /// Ignores the size limits.
    engine::Tween ZoomTo(float orthographicSize, float seconds);
    engine::Tween MoveToAnimation(engine::Vec2 target, float seconds);

    void MoveTo(engine::Vec2 position);
    void MoveDelta(engine::Vec2 delta);

    /// Zooms in by that much orthographic size, keeping the world point where it is on the screen.
    void ZoomTo(engine::Vec2 zoomTowards, float amount);

    /// One step of scrolling towards the edges that the screen point is near.
    void MoveCameraNearBorders(engine::Vec2 screenPoint);

    engine::Vec2 FixMapBoundaries(engine::Vec2 position) const;
    static engine::Vec2 FixCameraPrecision(engine::Vec2 position);

    void SetLayerVisible(std::string_view layerName, bool isActive);
    engine::Vec2 ScreenToWorldPoint(engine::Vec2 screenPoint) const;

private:
    void OnCreate() override;
    void OnScreenResized();
    void RecalculateLimits();
    engine::Vec2 Position() const;

    engine::Handle<engine::Camera> _camera;
    std::optional<engine::Bounds> _bounds;
};

} // namespace client

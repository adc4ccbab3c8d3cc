/*
 * Keeps an orthographic camera over the map through zooming, dragging and window changes.
 * `Initialize` must come first, since the other methods use the camera unchecked; `SetBounds` then
 * derives the zoom limits from the map and the screen. Direct moves end in `MoveTo`, which holds
 * the view to the map and rounds its place, while the animated ones hand back a tween.
 */
#include "client/core/camera/CameraController.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/Graphics.h"
#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace client {

using namespace engine;

namespace {

/// World units that `FitToBounds` leaves below the box.
constexpr float PanelRoom = 268;

/// Unlike `std::clamp` it allows `low > high`, which happens when the map is narrower than the view.
float Clamp(float value, float low, float high) {
    if (value < low) return low;
    return value > high ? high : value;
}

// Gives the direction to move along one axis. With a border of 0.1, 0.98 gives 0.02, 0.02 gives
// -0.02 and 0.5 gives 0.
float PullOfBorder(float viewportCoordinate) {
    if (viewportCoordinate > 1 - CameraController::ScreenMoveBorderSize) return 1 - viewportCoordinate;
    return viewportCoordinate < CameraController::ScreenMoveBorderSize ? -viewportCoordinate : 0;
}

} // namespace

void CameraController::Initialize(Camera& camera) {
    _camera = camera;
}

void CameraController::OnCreate() {
    Listen(Graphics::Current().ScreenResized, &CameraController::OnScreenResized);
}

void CameraController::OnScreenResized() {
    if (!_bounds) return;

    // A wider window must not show what lies beyond the map.
    RecalculateLimits();
    // The player's zoom is kept unless the new limit is smaller, unlike `RecalculateCameraZoom`,
    // which goes back to the default.
    _camera->OrthographicSize = std::min(_camera->OrthographicSize, MaxOrthographicSize);
    MoveTo(Position());
}

void CameraController::SetBounds(const Bounds& bounds) {
    _bounds = bounds;
    RecalculateCameraZoom();
}

void CameraController::RecalculateCameraZoom() {
    RecalculateLimits();
    _camera->OrthographicSize = Clamp(DefaultZoom * RefOrthographicSize, MinOrthographicSize, MaxOrthographicSize);
}

void CameraController::RecalculateLimits() {
    const Vec2 screen = Graphics::Current().ScreenSize();
    const Vec2 size = _bounds.value_or(Bounds()).Size();

    // The view may be no taller and no wider than the map. A map of 2000 by 1500 on a screen of
    // 1600 by 900 allows 750 by height but 562 by width, so 562 is the limit unless `MaxZoom` sets
    // a lower one.
    MaxOrthographicSize =
        std::min({MaxZoom * RefOrthographicSize, size.y * 0.5f, std::floor(size.x / screen.x * screen.y * 0.5f)});
    // On a small map the lower limit comes down too, so that it does not pass the upper one.
    MinOrthographicSize = std::min(MinZoom * RefOrthographicSize, MaxOrthographicSize);
}

float CameraController::CurrentZoom() const {
    // 1 is the default zoom; larger values mean a wider view.
    return _camera->OrthographicSize / (DefaultZoom * RefOrthographicSize);
}

float CameraController::ScreenScale() const {
    const float pixelsPerWorldUnit = glm::length(_camera->WorldToScreen().X);
    // A canvas scale of 2 with 4 pixels to a world unit gives 0.5; a degenerate projection gives
    // 1.
    return pixelsPerWorldUnit > 0 ? ui::ScreenCanvas::Scale() / pixelsPerWorldUnit : 1;
}

Tween CameraController::FitToBounds(const Bounds& target, float seconds) {
    // Both tweens start at 0 and run together. A box 732 high gives a size of 500, a view 1000
    // high; centred 134 below the box's middle, it meets the top of the box and leaves the room
    // beneath.
    return Tween::Sequence(*this)
        .Insert(0, ZoomTo((target.Height() + PanelRoom) * 0.5f, seconds))
        .Insert(0, MoveToAnimation(target.Center() - Vec2(0, PanelRoom / 2), seconds));
}

Tween CameraController::ZoomTo(float orthographicSize, float seconds) {
    Camera& camera = *_camera;
    return Tween::To(
        camera, [&camera] { return camera.OrthographicSize; },
        [&camera](float size) { camera.OrthographicSize = size; }, orthographicSize, seconds);
}

Tween CameraController::MoveToAnimation(Vec2 target, float seconds) {
    Object& object = _camera->GetObject();
    return Tween::Move(object, Vec3(FixMapBoundaries(target), object.Position().z), seconds);
}

void CameraController::MoveTo(Vec2 position) {
    // Rounding comes last, so the camera rests on whole units.
    _camera->GetObject().SetPosition(FixCameraPrecision(FixMapBoundaries(position)));
}

void CameraController::MoveDelta(Vec2 delta) {
    MoveTo(Position() + delta);
}

void CameraController::ZoomTo(Vec2 zoomTowards, float amount) {
    const float size = _camera->OrthographicSize;
    if (MaxOrthographicSize <= 0 || size <= 0) return;

    _camera->OrthographicSize = Clamp(size - amount, MinOrthographicSize, MaxOrthographicSize);
    // Moves by the share of the size that really changed, so the point zoomed at stays in place:
    // from 500 to 400, the centre goes a fifth of the way to it. At a zoom limit the share is 0
    // and nothing moves.
    MoveDelta((size - _camera->OrthographicSize) / size * (zoomTowards - Position()));
}

void CameraController::MoveCameraNearBorders(Vec2 screenPoint) {
    // A mouse can be dragged onto the edge or out of the window, where the pull would vanish or turn round.
    constexpr float Inset = 0.001f;
    const Vec2 viewport = glm::clamp(_camera->ScreenToViewportPoint(screenPoint), Inset, 1 - Inset);

    const Vec2 pull(PullOfBorder(viewport.x), PullOfBorder(viewport.y));
    // Only the direction of the pull counts, so a corner moves no faster than a side. A zero pull
    // is left out because it cannot be normalized.
    if (pull != Vec2(0)) MoveDelta(glm::normalize(pull) * ScreenMoveSpeed);
}

Vec2 CameraController::FixMapBoundaries(Vec2 position) const {
    const Vec2 halfView = Vec2(_camera->Aspect(), 1) * _camera->OrthographicSize;
    // The centre must stay half a view from each edge: at a size of 400 and an aspect of 1.5, a
    // map from 0 to 2000 across leaves it 600 to 1400.
    const Bounds room = _bounds.value_or(Bounds()).Grown(-halfView);
    return {Clamp(position.x, room.Min.x, room.Max.x), Clamp(position.y, room.Min.y, room.Max.y)};
}

Vec2 CameraController::FixCameraPrecision(Vec2 position) {
    return {std::nearbyint(position.x), std::nearbyint(position.y)};
}

void CameraController::SetLayerVisible(std::string_view layerName, bool isActive) {
    _camera->CullingMask.Set(Layer(layerName), isActive);
}

Vec2 CameraController::ScreenToWorldPoint(Vec2 screenPoint) const {
    return _camera->ScreenToWorldPoint(screenPoint);
}

Vec2 CameraController::Position() const {
    return {_camera->GetObject().Position()};
}

} // namespace client

/*
 * Takes the camera from its own object and, at start, sets its orthographic size to half the
 * screen's height: 1080 pixels give 540.
 */
#include "client/core/camera/BattleCameraController.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/Graphics.h"
#include "engine/scene/Object.h"

namespace client {

using namespace engine;

void BattleCameraController::OnCreate() {
    _camera = GetObject().Get<Camera>();
}

void BattleCameraController::OnStart() {
    MinZoom = Graphics::Current().ScreenSize().y / 2;
    if (_camera) _camera->OrthographicSize = MinZoom;
}

} // namespace client

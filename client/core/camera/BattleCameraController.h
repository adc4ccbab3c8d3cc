#pragma once

#include "engine/drawing/Camera.h"
#include "engine/drawing/Graphics.h"
#include "engine/scene/Object.h"

namespace client {

/// Sets the camera on its object to one world unit per pixel.
class BattleCameraController final : public engine::Component {
public:
    int ScreenMoveSpeed = 30;
    float MinZoom = 0;

private:
    void OnCreate() override { _camera = GetObject().Require<engine::Camera>(); }

    void OnStart() override {
        MinZoom = engine::Graphics::Current().ScreenSize().y / 2;
        _camera->OrthographicSize = MinZoom;
    }

    engine::Handle<engine::Camera> _camera;
};

} // namespace client

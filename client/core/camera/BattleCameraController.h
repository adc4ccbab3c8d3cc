#pragma once

#include "engine/base/Handle.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace client {

/// A view of one world unit to a screen pixel, for a scene that needs no moving camera. Today's scenes use
/// `CameraController` instead.
class BattleCameraController final : public engine::Component {
public:
    static constexpr float ScreenMoveSpeed = 30;

    /// Half the screen's height in pixels, once it has started.
    float MinZoom = 0;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    engine::Handle<engine::Camera> _camera;
};

} // namespace client

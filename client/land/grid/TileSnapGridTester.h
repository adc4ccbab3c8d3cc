#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Component.h"

namespace engine {
class Camera;
}

namespace client {

class IClientConfigProvider;
class ObjectLevelManagerBase;

/// A developer aid: it stands on the cell under the mouse and names that cell and the mouse's world point in the
/// debug overlay. It is there only while the cheats are on.
class TileSnapGridTester final : public Component {
public:
    void Initialize(Camera& camera, ObjectLevelManagerBase& levelManager, const IClientConfigProvider& configProvider);

    void LateUpdate() override;

protected:
    void OnCreate() override;

private:
    Handle<Camera> _camera;
    Handle<ObjectLevelManagerBase> _levelManager;
    const IClientConfigProvider* _configProvider = nullptr;
};

} // namespace client

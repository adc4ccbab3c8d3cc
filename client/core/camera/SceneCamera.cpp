/*
 * Puts the camera, raycaster and controller on one object, because the raycaster looks for the
 * camera on its own object and measures distances from it, then returns the controller.
 */
#include "client/core/camera/SceneCamera.h"

#include "client/core/input/Renderer2DRaycaster.h"
#include "engine/drawing/Camera.h"
#include "engine/scene/Scene.h"

namespace client {

using namespace engine;

CameraController& InstallSceneCamera(Scene& scene) {
    Object& object = scene.CreateObject("Camera");
    Container& container = scene.GetContainer();
    container.BindInstance(object.Add<Camera>());
    container.BindInstance(object.Add<Renderer2DRaycaster>());

    auto& controller = object.Add<CameraController>();
    container.BindInstance(controller);
    return controller;
}

} // namespace client

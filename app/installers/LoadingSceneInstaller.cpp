#include "app/installers/Installers.h"
#include "client/core/loading/ApplicationQuit.h"
#include "client/core/loading/MainSceneLoader.h"
#include "client/core/login/LoginInterface.h"
#include "client/core/login/LoginTemplate.h"
#include "engine/drawing/Camera.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"

namespace app {

using namespace client;

void LoadingSceneInstaller(Scene& scene) {
    // The login screen is all there is to see and to tap: a camera serves, with nothing to move it or to pick in the
    // world.
    Container& container = scene.GetContainer();
    container.BindInstance(scene.CreateObject("Camera").Add<Camera>());

    Object& canvas = scene.CreateObject("UIManager");
    canvas.Add<ui::ScreenCanvas>();
    container.BindTemplate<LoginInterface>(ui::TemplateOf(LoginTemplate), canvas);

    Object& loader = scene.CreateObject("MainSceneLoader");
    loader.Add<MainSceneLoader>();
    loader.Add<ApplicationQuit>();
    EventSystem::Current().SetDefaultSelected(&loader);
}

} // namespace app

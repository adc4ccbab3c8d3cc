#include "app/installers/Installers.h"
#include "client/core/camera/SceneCamera.h"
#include "client/core/loading/ApplicationQuit.h"
#include "client/core/loading/MainSceneLoader.h"
#include "client/core/login/LoginInterface.h"
#include "client/core/login/LoginTemplate.h"
#include "engine/input/EventSystem.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"

namespace app {

using namespace client;

void LoadingSceneInstaller(Scene& scene) {
    InstallSceneCamera(scene);

    Object& canvas = scene.CreateObject("UIManager");
    canvas.Add<ui::ScreenCanvas>();
    scene.GetContainer().BindTemplate<LoginInterface>(ui::TemplateOf(LoginTemplate), canvas);

    Object& loader = scene.CreateObject("MainSceneLoader");
    loader.Add<MainSceneLoader>();
    loader.Add<ApplicationQuit>();
    EventSystem::Current().SetDefaultSelected(&loader);
}

} // namespace app

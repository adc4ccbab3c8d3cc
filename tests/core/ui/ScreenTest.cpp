/*
 * Brings the game to the point where a test can show its own interface. The constructor binds the
 * services, registers the land scene, connects, waits for the configuration and then raises a
 * player's response on the dummy network. Loading the land scene fills the handles that the tests
 * use. The order matters, since each step relies on what the one before has set up.
 */
#include "tests/core/ui/ScreenTest.h"

#include "client/core/camera/SceneCamera.h"
#include "client/core/config/CatalogConfigProvider.h"
#include "client/core/kit/Canvases.h"
#include "client/core/loading/SceneLoaderTemplate.h"
#include "client/core/login/SocialManager.h"
#include "client/core/services/QuestManager.h"
#include "client/core/text/TimeHelper.h"
#include "engine/drawing/Camera.h"
#include "engine/localization/Localization.h"
#include "engine/scene/World.h"
#include "engine/signin/StandInSignIn.h"
#include "engine/ui/Canvas.h"

namespace client {

namespace {

void BindServices(Scene& application, DummyNetworkManager& network) {
    Container& container = application.GetContainer();
    const auto settings = GlobalProjectSettings::Load({});

    container.BindValue(settings);
    container.BindValue(SettingsOverrides());
    // Binds the test's own object, so that a response raised on it reaches the game.
    container.BindInstance(network).As<INetworkManager>();
    container.BindValue(StandInGameServicesSignIn(Url(settings.AuthServer))).As<IGameServicesSignIn>();
    container.BindValue(StandInSocialNetworkSignIn(Url(settings.AuthServer))).As<ISocialNetworkSignIn>();
    container.Bind<SocialManager, IGameServicesSignIn&, ISocialNetworkSignIn&>();
    container.Bind<CatalogConfigProvider, SettingsOverrides&>().As<IConfigProvider>();
    container.Bind<GameLogic, IConfigProvider&>();
    container.Bind<QuestManager, INetworkManager&, IConfigProvider&>();
    container.BindValue(PreconditionProcessorWithLocales({}));
    container.BindValue(LocalizedTimeOptions());
    container.Bind<TimeHelper, LocalizedTimeOptions&>();
    container.BindInstance(application.CreateObject("Game").Add<GameController>()).As<IPlayerContext>();

    // Lives in the persistent application scene, so the loading screen outlasts the scenes that it
    // covers.
    Object& overlay = application.CreateObject("Overlay");
    overlay.Add<ui::ScreenCanvas>(100);
    container.BindTemplate<SceneLoader>(ui::TemplateOf(SceneLoaderTemplate), overlay);
}

} // namespace

ScreenTest::ScreenTest() {
    World& world = World::Current();
    world.Install(world.PersistentScene(), [this](Scene& application) { BindServices(application, network); });
    // Runs when the land scene is loaded, not here. Until then scene, canvas and uiManager are
    // empty. The camera must be installed before it can be resolved.
    world.RegisterScene(GameController::SceneLand, [this](Scene& made) {
        InstallSceneCamera(made);
        auto& camera = made.GetContainer().Resolve<Camera>();
        camera.Background = Color::Hex(0x7fb04f);

        scene = made;
        canvas = kit::CreateCanvases(made, camera).Screen;
        uiManager = made.CreateObject("UIManager").Add<UIManagerBase>();
        made.GetContainer().BindInstance(*uiManager);
        BindQuestionDialogs(made.GetContainer(), *canvas);
    });

    Container& services = world.PersistentScene().GetContainer();
    game = services.Resolve<GameController>();
    game->Connect().Forget();
    // The player's response comes only after the configuration has arrived.
    StepUntil([this] { return game->IsConfigsLoaded.IsDone(); });

    PlayerResponse response;
    response.Player =
        MakeRef<Player>({.resources = {{"gold", 999}, {"special", 50}}, .resourceLimits = {{"gold", 4000}}});
    response.Player->army.OrCreate();
    response.Player->Land = MakeRef<LandPrototype>();
    // Uses the client's time, so that server and client agree on the clock.
    response.ServerTime = game->CurrentClientTime();
    network.On<PlayerResponse>().Raise(response);
    // Waits for the loading screen to go as well, because it would take the taps meant for the
    // test's interface.
    StepUntil([this] { return scene && !IsShown("SceneLoader"); });
}

Object& ScreenTest::Show(const ui::Element& element) {
    // The object becomes a child of the screen canvas and goes with the scene, so the reference is
    // valid only that long. The step gives the new components a frame before the test uses them.
    Object& made = element.Build(*canvas);
    Step();
    return made;
}

void ScreenTest::SelectLocale(std::string_view code) {
    // A failed ASSERT leaves only this function. The test is marked as failed but carries on in
    // the old language.
    ASSERT_TRUE(Localization::Current().SelectLocale(code));
}

} // namespace client

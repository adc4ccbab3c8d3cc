/*
 * Loads the settings and binds the services that the scenes draw on: network, sign-in,
 * configuration, player, rules, sound and the loading overlay. Most are made when first asked for;
 * those marked NonLazy are made without waiting for a request. Wrong settings throw before the
 * window opens, because the program starts the game first.
 */
#include "app/installers/Installers.h"
#include "client/core/config/CatalogConfigProvider.h"
#include "client/core/loading/SceneLoader.h"
#include "client/core/loading/SceneLoaderTemplate.h"
#include "client/core/login/SocialManager.h"
#include "client/core/network/NetworkManager.h"
#include "client/core/services/AudioManager.h"
#include "client/core/services/ChatStorage.h"
#include "client/core/services/KnownPlayersCache.h"
#include "client/core/services/QuestManager.h"
#include "client/core/state/GameController.h"
#include "client/core/text/TimeHelper.h"
#include "engine/scene/Scene.h"
#include "engine/signin/StandInSignIn.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Element.h"
#include "rules/battle/CombatRules.h"

namespace app {

using namespace client;

namespace {

/// In front of the canvases of every scene.
constexpr int OverlayOrder = 100;

// The command line checks only an address given there, so one that comes from the project settings
// is checked here. The test precedes the bindings, so a refused address leaves no sign-in service
// bound.
void BindSignIn(Container& container, const Url& authServer) {
    if (authServer.IsWebSocket())
        throw std::invalid_argument("The sign-in server needs an http:// or https:// address");

    container.BindValue(StandInGameServicesSignIn(authServer)).As<IGameServicesSignIn>();
    container.BindValue(StandInSocialNetworkSignIn(authServer)).As<ISocialNetworkSignIn>();
    container.Bind<SocialManager, IGameServicesSignIn&, ISocialNetworkSignIn&>().NonLazy();
}

} // namespace

void ProjectInstaller(Scene& application, const SettingsOverrides& overrides) {
    Container& container = application.GetContainer();
    Object& root = application.Root();

    const auto settings = GlobalProjectSettings::Load(overrides);
    container.BindValue(settings);
    container.BindValue(overrides);

    // The address is copied into the lambda because settings is a local that is gone once this
    // function returns, while the lambda may run later.
    const auto makeNetworkManager = [address = settings.GameServer](Container&) {
        return std::make_unique<NetworkManager>(address);
    };
    container.BindMade<NetworkManager>(makeNetworkManager).As<INetworkManager>().NonLazy();
    // Building the Url throws as well when the text is not an address at all.
    BindSignIn(container, Url(settings.AuthServer));

    // One provider answers for both interfaces, and it takes the overrides bound above.
    container.Bind<CatalogConfigProvider, SettingsOverrides&>().As<IClientConfigProvider, IConfigProvider>();
    // The controller hangs under the persistent scene's root, so it stays while scenes change.
    // Whoever asks for IPlayerProvider, as the battle's army provider does, reaches this
    // controller.
    container.BindTemplate<GameController>(PlainTemplate<GameController>("GameController"), root)
        .As<IPlayerContext, IPlayerProvider>();

    container.Bind<GameLogic, IConfigProvider&>();
    container.Bind<CombatRules>().As<ICombatRules>();
    container.Bind<QuestManager, INetworkManager&, IConfigProvider&>();

    // These two must be listening before the first profile arrives.
    container.Bind<KnownPlayersCache, INetworkManager&>().NonLazy();
    container.Bind<ChatStorage, INetworkManager&>().NonLazy();

    container.BindTemplate<AudioManager>(PlainTemplate<AudioManager>("AudioManager"), root).NonLazy();

    // The overlay belongs to the persistent scene, so it can stay up while one scene gives way to
    // another.
    Object& overlay = application.CreateObject("LoadingOverlay");
    overlay.Add<ui::ScreenCanvas>(OverlayOrder);
    container.BindTemplate<SceneLoader>(ui::TemplateOf(SceneLoaderTemplate), overlay);

    // Bound as a value because TimeHelper takes these options by reference from the container; the
    // precondition processor below gets its options in the same way.
    container.BindValue(LocalizedTimeOptions());
    container.Bind<TimeHelper, LocalizedTimeOptions&>();
    container.BindValue(PreconditionLocalizationOptions());
    container.Bind<PreconditionProcessorWithLocales, PreconditionLocalizationOptions&>().As<IPreconditionProcessor>();
}

} // namespace app

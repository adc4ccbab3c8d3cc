/*
 * Runs the real client against the test server by stepping the engine until a condition holds.
 * `Launch` starts the engine and then the game on top of it, `SignIn` stores a token first so that
 * the start finds it, and `WaitForScene` decides when a scene is ready to be tested. Lookups go
 * through the container of whichever scene is active at the time.
 */
#include "tests/support/client/ClientHarness.h"

#include "app/Game.h"
#include "client/core/loading/LevelManagerBase.h"
#include "client/core/loading/SceneLoader.h"
#include "client/core/network/NetworkManager.h"
#include "client/core/state/GameController.h"
#include "engine/net/Network.h"
#include "engine/platform/Preferences.h"
#include "engine/scene/World.h"
#include "engine/sound/Sound.h"

namespace support {

using namespace client;

// `server` is declared before `Overrides`, so it is already listening and its port is known here.
ClientHarness::ClientHarness() : Overrides{.GameServer = server.Address("ws"), .AuthServer = server.Address("http")} {}

ClientHarness::~ClientHarness() {
    // The engine has to stop while the server, the folder and the subscriptions still exist; they
    // are destroyed after this body.
    StopEngine();
}

void ClientHarness::Launch() {
    StartEngine(DataFolder.Path(), Content);
    // Subscribed before the game starts, so that sounds posted during the start are recorded too.
    _gameWatches += Sound::Current().EventPosted.Subscribe([this](const std::string& name) { Sounds.push_back(name); });

    app::StartGame(Overrides);
    _gameWatches += Resolve<NetworkManager>().SubscriberFailed.Subscribe(
        [this](const std::string& text) { AddProblem("Subscriber failed on " + text); });

    StepUntil([this] { return ActiveScene() == GameController::SceneLoading; });
    Step();
}

void ClientHarness::SignIn(std::string_view scene) {
    StoreToken(server.Token());
    Launch();
    WaitForScene(scene);
}

void ClientHarness::StoreToken(const std::string& token) const {
    // The same folder goes to the engine in `Launch`, so a token takes part in the next start.
    Preferences preferences(DataFolder.Path());
    preferences.SetString("token", token);
    preferences.Save();
}

void ClientHarness::WaitForScene(std::string_view name) {
    // An answer that is on its way may be about to load the same scene again.
    Step();

    StepUntil([&] {
        if (ActiveScene() != name) return false;

        const auto& world = World::Current();
        auto* driver = world.ActiveScene()->Root().GetInChildren<LevelManagerBase>();
        const bool isCovered = world.PersistentScene().Root().GetInChildren<SceneLoader>() != nullptr;
        // A scene without a level manager is ready once the overlay has gone; otherwise its
        // initialization must have finished too.
        return !isCovered && (!driver || driver->EnsureInitialized().IsDone());
    });
}

std::string ClientHarness::ActiveScene() const {
    const auto* scene = World::Current().ActiveScene();
    return scene ? scene->Name() : "";
}

GameController& ClientHarness::Game() const {
    return Resolve<GameController>();
}

void ClientHarness::Settle() {
    if (Network::CurrentOrNull()) SettleNetwork();
}

Container& ClientHarness::ActiveContainer() const {
    auto* scene = World::Current().ActiveScene();
    return (scene ? *scene : World::Current().PersistentScene()).GetContainer();
}

} // namespace support

// Start-up, and all that moves the client from one scene to another.

#include "client/core/config/CatalogConfigProvider.h"
#include "client/core/loading/SceneLoader.h"
#include "client/core/services/QuestManager.h"
#include "client/core/state/GameController.h"
#include "engine/assets/Catalogue.h"
#include "engine/base/Log.h"
#include "engine/localization/Localization.h"
#include "engine/scene/World.h"
#include "protocol/json/TimeText.h"

namespace client {

Task<> GameController::Connect() {
    auto& overlay = SceneLoader();
    {
        const auto step = overlay.CreateOperation("Checking updates");
        const auto outdated = co_await catalogue::CheckForUpdates(step);
        if (!outdated.empty()) co_await catalogue::ApplyUpdates(outdated, step);
    }
    {
        const auto step = overlay.CreateOperation("Loading translations");
        co_await Localization::Current().InitializationOperation(step);
    }
    {
        const auto step = overlay.CreateOperation("ui.loading.download_config");
        for (const char* key : {"config", "unit", "encounter", "actor"})
            co_await catalogue::DownloadDependencies(key, step);
    }
    {
        const auto step = overlay.CreateOperation("ui.loading.load_config");
        co_await _configProvider->LoadConfigs(step);
        _questManager->LoadQuestPrototypes(_configProvider->QuestPrototypes());
        IsConfigsLoaded.TrySetResult(true);
    }

    overlay.LoadConnectingPlaceholder("ui.loading.connecting");
    _isSignedOut = false;
    _networkManager->Connect(Token()).Forget();
}

void GameController::LoadScene(std::string sceneName, bool allowSceneActivation) {
    log::Info("Loading scene {}", sceneName);
    LoadSceneAsync(std::move(sceneName), allowSceneActivation).Forget();
}

Task<Handle<Scene>> GameController::LoadSceneAsync(std::string sceneName, bool allowSceneActivation,
                                                   CancellationToken) {
    _currentScene = sceneName;

    const auto operation = SceneLoader().CreateOperation("ui.loading.wait");
    const auto scene = co_await World::Current().LoadScene(sceneName, allowSceneActivation, operation);

    // Whoever signs in next starts on their own land. Not before now: the scene that has just gone still read it.
    if (sceneName == SceneLoading) CurrentLand = nullptr;
    co_return scene;
}

const char* GameController::GetSceneByLevelName(std::string_view levelName) {
    return levelName == GlobalEncounterItem::WorldMap ? SceneMap : SceneLand;
}

void GameController::LoadEncounterScene(Guid encounterId) {
    BattleLevelType = LevelType::Casual;
    _networkManager->SendRequest(EncounterEnterRequest{.Id = encounterId});
}

void GameController::LoadAsyncPvPScene() {
    BattleLevelType = LevelType::AsyncPvP;
    _networkManager->SendRequest(EncounterEnterRequest{.Id = _player->CurrentLandId});
}

void GameController::LoadDefendersScene() {
    BattleLevelType = LevelType::Defenders;
    LoadScene(SceneBattle);
}

void GameController::Apply(const PlayerResponse& response) {
    const bool hadLand = CurrentLand != nullptr;
    LoadPlayer(response.Player);
    _serverTimeOffset = response.ServerTime - CurrentClientTime();

    // Also with a battle to resume, or there would be no land to come back to.
    if (!hadLand) {
        CurrentLandHasDefenders = false;
        CurrentLand = _player->Land;
        CurrentLandOwnerName = _player->name;
    }

    if (const auto encounterId = _player->CurrentEncounterId()) {
        LoadEncounterScene(*encounterId);
    } else if (!hadLand || IsInLoadingScene()) {
        LoadScene(SceneLand);
    }

    log::Info("Got time: {}, Client time: {},Offset: {}", protocol::FormatTimestamp(response.ServerTime),
              protocol::FormatTimestamp(CurrentClientTime()), protocol::FormatTimeSpan(_serverTimeOffset));
    _networkManager->SendRequest(PingRequest{.ClientTime = CurrentServerTime()});

    PreconditionMaybeChanged.Raise();
    ArmyChanged.Raise();
}

void GameController::LoadPlayer(Ref<EVCommon::Player> player) {
    _player = std::move(player);
    ResourcesChanged.Raise(_player->resources);
    ResourceLimitsChanged.Raise(_player->resourceLimits);

    if (IsCurrentLandOwner()) CurrentLand = _player->Land;
    _questManager->Load(_player);
}

void GameController::Apply(const LandResponse& response) {
    CurrentLand = response.Land;
    CurrentLandHasDefenders = response.HasDefenders;
    CurrentLandOwnerName = response.OwnerName;

    _player->CurrentLandId = response.Id;
    if (IsCurrentLandOwner()) _player->Land = CurrentLand;

    PreconditionMaybeChanged.Raise();
    LoadScene(SceneLand);
}

void GameController::Apply(const EncounterEnterResponse& response) {
    // Each battle leads back to the scene that it was entered from. One resumed at a sign-in was entered from no scene
    // of the game, and leads to the land rather than into the login or to where an earlier battle began; one entered
    // again after a broken connection is the same battle, and keeps where it was first entered from.
    if (IsInLoadingScene()) {
        _encounterParentScene = SceneLand;
    } else if (_currentScene != SceneBattle) {
        _encounterParentScene = _currentScene;
    }

    _player->CurrentEncounter = response.EncounterState;
    LoadScene(SceneBattle);
}

} // namespace client

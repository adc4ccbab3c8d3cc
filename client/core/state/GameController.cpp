/*
 * Wires the controller to its services and answers small queries about time, land, preconditions
 * and the session token. Initialize must run first: it stores the pointers that the accessors
 * dereference and then subscribes to the responses, each of which goes to the Apply overload for
 * its type. The token lives in the platform preferences, not in a field.
 */
#include "client/core/state/GameController.h"

#include "client/core/config/CatalogConfigProvider.h"
#include "client/core/state/IPlayerContextExtension.h"
#include "client/core/state/Version.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"
#include "engine/tasks/Scheduler.h"

namespace client {

namespace {
constexpr std::string_view TokenPreference = "token";
constexpr int FrameRate = 60;
} // namespace

template <class... Responses>
void GameController::ListenTo() {
    (Listen(_networkManager->On<Responses>(),
            [this](const Responses& response) {
                // Tested on each arrival, not at subscription, so that responses still coming in
                // after a refusal of the credentials change nothing until Connect clears the flag.
                if (!_isSignedOut) Apply(response);
            }),
     ...);
}

void GameController::Initialize(CatalogConfigProvider& configProvider, INetworkManager& networkManager,
                                GameLogic& gameLogic, Lazy<client::SceneLoader> sceneLoader, QuestManager& questManager,
                                PreconditionProcessorWithLocales& preconditionProcessor,
                                IGameServicesSignIn& gameServices) {
    _configProvider = &configProvider;
    _networkManager = &networkManager;
    _logic = &gameLogic;
    _sceneLoader = std::move(sceneLoader);
    _questManager = &questManager;
    _preconditionProcessor = &preconditionProcessor;
    _gameServices = &gameServices;

    ListenTo<ErrorResponse, CreateConstructionResponse, DestroyConstructionResponse, ConstructionPartialUpdateResponse,
             ConstructionResourceCollectResponse, GlobalProducerCollectResponse, ResourceUpdateResponse,
             DeviceLinkUpdatedResponse, SocialBindUpdateResponse, DefendersUpdateResponse, EncounterEnterResponse,
             EncounterLeaveResponse, PlayerDeltaUpdateResponse, LandResponse, PlayerResponse, GuildInfoResponse,
             ZoneBlockerRemoveResponse>();

    Application::Current().TargetFrameRate = FrameRate;
}

const IClientConfigProvider& GameController::ConfigProvider() const {
    return *_configProvider;
}

Timestamp GameController::CurrentClientTime() const {
    // The server offset is measured against this clock and added back to it in CurrentServerTime,
    // so both uses must read the same source.
    return Timestamp::FromSystemTime(Scheduler::Current().GetClock().UtcNow());
}

bool GameController::IsCurrentLandOwner() const {
    // The qualifier is needed: inside the class the bare name finds this member, which takes no
    // argument.
    return IPlayerContextExtension::IsCurrentLandOwner(*this);
}

PreconditionList GameController::GetUnmetPreconditions(const PreconditionList& preconditions) const {
    return _preconditionProcessor->GetUnmetPreconditions(*this, preconditions);
}

std::string_view GameController::Version() const {
    return ApplicationVersion();
}

std::string GameController::Token() const {
    return Preferences::Current().GetString(TokenPreference);
}

void GameController::SetToken(const String& token) {
    auto& preferences = Preferences::Current();
    if (token.has_value()) {
        preferences.SetString(TokenPreference, token);
    } else {
        preferences.DeleteKey(TokenPreference);
    }
    // Saved at once after either branch, so that neither a new token nor a deletion waits for a
    // later save.
    preferences.Save();
}

} // namespace client

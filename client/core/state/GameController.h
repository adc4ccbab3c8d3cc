#pragma once

#include "client/core/config/IClientConfigProvider.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/text/PreconditionProcessorWithLocales.h"
#include "engine/injection/Arguments.h"
#include "engine/tasks/CompletionSource.h"
#include "rules/base/ChangeSet.h"
#include "rules/economy/GameLogic.h"
#include "rules/player/IPlayerContext.h"

namespace engine {
class IGameServicesSignIn;
}

namespace client {

class CatalogConfigProvider;
class QuestManager;
class SceneLoader;

enum class LevelType { Casual = 0, Arena = 1, Defenders = 2, AsyncPvP = 3 };

/// The client's one holder of game state. It applies what the server sends, tells the views, and changes scenes.
class GameController final : public Component, public IPlayerContext {
public:
    static constexpr const char* SceneLoading = "LoadingScene";
    static constexpr const char* SceneLand = "LandScene";
    static constexpr const char* SceneBattle = "BattleScene";
    static constexpr const char* SceneMap = "MapScene";

    void Initialize(CatalogConfigProvider& configProvider, INetworkManager& networkManager, GameLogic& gameLogic,
                    Lazy<client::SceneLoader> sceneLoader, QuestManager& questManager,
                    PreconditionProcessorWithLocales& preconditionProcessor, IGameServicesSignIn& gameServices);

    Ref<EVCommon::Player> Player() const override { return _player; }
    const IClientConfigProvider& ConfigProvider() const override;

    /// What every timer and countdown reads.
    Timestamp CurrentServerTime() const override { return CurrentClientTime() + _serverTimeOffset; }
    Timestamp CurrentClientTime() const;

    /// Absent without a guild.
    Ref<EVCommon::GuildInfo> GuildInfo() const { return _guildInfo; }

    bool IsCurrentLandOwner() const;
    PreconditionList GetUnmetPreconditions(const PreconditionList& preconditions) const;

    const GameLogic& Logic() const { return *_logic; }
    const PreconditionProcessorWithLocales& PreconditionProcessor() const { return *_preconditionProcessor; }
    client::SceneLoader& SceneLoader() const { return *_sceneLoader; }
    std::string_view Version() const;

    /// The stored session token; empty when there is none. Setting an absent one deletes it.
    std::string Token() const;
    void SetToken(const String& token);

    /// What "LandScene" shows: the player's own land, another's, or a dungeon.
    Ref<LandPrototype> CurrentLand;
    String CurrentLandOwnerName;
    bool CurrentLandHasDefenders = false;
    LevelType BattleLevelType = LevelType::Casual;

    CompletionSource<bool> IsConfigsLoaded;

    /// Loads all that the game needs, behind the overlay, and then starts the connection with the stored token.
    Task<> Connect();

    /// The scene last asked for; empty before the first.
    const std::string& CurrentScene() const { return _currentScene; }

    void LoadScene(std::string sceneName, bool allowSceneActivation = true);

    /// The token ends the wait, not the load.
    Task<Handle<Scene>> LoadSceneAsync(std::string sceneName, bool allowSceneActivation = true,
                                       CancellationToken cancellation = {});

    static const char* GetSceneByLevelName(std::string_view levelName);

    // These two only ask: the battle's scene loads when the server answers.
    void LoadEncounterScene(Guid encounterId);
    void LoadAsyncPvPScene();

    void LoadDefendersScene();

    /// Returns to the scene from which the last battle was entered.
    void LoadEncounterParentScene() { LoadScene(_encounterParentScene); }

    /// Each carries the profile's whole table.
    Event<const Amounts&> ResourcesChanged;
    Event<const Amounts&> ResourceLimitsChanged;
    Event<> ArmyChanged;
    Event<> PreconditionMaybeChanged;

    /// A construction was created or changed.
    Event<const Ref<LandCompositionItem>&> LandCompositionItemChanged;
    /// Raised while the construction is still in the land.
    Event<Guid> LandCompositionItemDestroyed;
    /// The construction, the resources and the units.
    Event<Guid, const Amounts&, const Amounts&> LandCompositionItemResourcesCollected;

    Event<Guid, const Amounts&> GlobalProducerResourcesCollected;
    /// Only the producers that changed.
    Event<const Map<Guid, GlobalProducerConfig>&> GlobalProducersChanged;
    /// The random encounters of every map.
    Event<const ChangeSet<LandEncounterItem>&> EncountersChanged;

    /// Whether it was a victory, the reward, and what became of the units.
    Event<bool, const RewardData&, const Map<std::string, UnitConfigDelta>&> EncounterLeave;

    Event<const Ref<EVCommon::GuildInfo>&> GuildInfoChanged;
    /// The id is absent when the account was unlinked.
    Event<SocialAuthType, const String&> SocialLinkChanged;

protected:
    void OnDestroy() override { IsConfigsLoaded.TrySetCancelled(); }

private:
    template <class... Responses>
    void ListenTo();

    // In GameControllerUpdates.cpp.
    void Apply(const ErrorResponse& response);
    void Apply(const CreateConstructionResponse& response);
    void Apply(const DestroyConstructionResponse& response);
    void Apply(const ConstructionPartialUpdateResponse& response);
    void Apply(const ConstructionResourceCollectResponse& response);
    void Apply(const GlobalProducerCollectResponse& response);
    void Apply(const ResourceUpdateResponse& response);
    void Apply(const DeviceLinkUpdatedResponse& response);
    void Apply(const SocialBindUpdateResponse& response);
    void Apply(const DefendersUpdateResponse& response);
    void Apply(const EncounterLeaveResponse& response);
    void Apply(const PlayerDeltaUpdateResponse& response);
    void Apply(const GuildInfoResponse& response);
    void Apply(const ZoneBlockerRemoveResponse& response);

    // In GameControllerScenes.cpp.
    void Apply(const PlayerResponse& response);
    void Apply(const LandResponse& response);
    void Apply(const EncounterEnterResponse& response);
    void LoadPlayer(Ref<EVCommon::Player> player);
    bool IsInLoadingScene() const { return _currentScene.empty() || _currentScene == SceneLoading; }

    CatalogConfigProvider* _configProvider = nullptr;
    INetworkManager* _networkManager = nullptr;
    GameLogic* _logic = nullptr;
    QuestManager* _questManager = nullptr;
    PreconditionProcessorWithLocales* _preconditionProcessor = nullptr;
    IGameServicesSignIn* _gameServices = nullptr;
    Lazy<client::SceneLoader> _sceneLoader;

    Ref<EVCommon::Player> _player;
    Ref<EVCommon::GuildInfo> _guildInfo;
    TimeSpan _serverTimeOffset{};
    std::string _currentScene;
    std::string _encounterParentScene = SceneLand;
    /// From a refusal of the credentials to the next connection: what the server still says is not the player's.
    bool _isSignedOut = false;
};

} // namespace client

#include "client/battle/driver/BattleLevelManager.h"

#include "client/battle/driver/BackgroundController.h"
#include "client/battle/grid/AttackMarker.h"
#include "client/battle/grid/BattleGridView.h"
#include "client/battle/units/UnitFactory.h"
#include "client/battle/units/UnitView.h"
#include "client/core/camera/CameraController.h"
#include "client/core/config/IClientConfigProvider.h"
#include "client/core/loading/SceneLoader.h"
#include "client/core/network/RequestRefusal.h"
#include "engine/base/Failure.h"
#include "engine/base/Log.h"
#include "engine/drawing/Graphics.h"
#include "engine/sound/Sound.h"

namespace client {

void BattleLevelManager::Initialize(GameController& gameController, BattleUIManager& battleUIManager,
                                    INetworkManager& networkManager, IPlayerProvider& playerProvider,
                                    UnitFactory& unitFactory, AnimationFactory& animationFactory,
                                    ICombatRules& combatRules) {
    _gameController = &gameController;
    _battleUIManager = &battleUIManager;
    _networkManager = &networkManager;
    _playerProvider = &playerProvider;
    _unitViewFactory = &unitFactory;
    _animationFactory = &animationFactory;
    _combatRules = &combatRules;
}

bool BattleLevelManager::IsArena() const {
    // The defence is set up on a grid of its own, whatever battle the profile last held.
    if (_gameController && GetLevelType() == LevelType::Defenders) return false;
    const auto player = _playerProvider ? _playerProvider->Player() : nullptr;
    if (!player || !player->CurrentEncounter || !player->CurrentEncounter->CombatStateSnapshot) return false;
    return player->CurrentEncounter->CombatStateSnapshot->PrototypeName == ArenaPrototype;
}

void BattleLevelManager::SetState(BattleState value) {
    if (value == _battleState) return;
    _battleState = value;
    StateChanged.Raise(value);
    if (value != BattleState::Unknown) OnCompleteInitialization();
}

BattleGridView& BattleLevelManager::GetGridView(GridSide side) const {
    return side == GridSide::Player ? *playerGridView : *enemyGridView;
}

BattleGridView& BattleLevelManager::GetGridOppositeView(GridSide side) const {
    return side == GridSide::Player ? *enemyGridView : *playerGridView;
}

void BattleLevelManager::OnCreate() {
    _cameraController = GetContainer().TryResolve<CameraController>();

    Sound& sound = Sound::Current();
    sound.LoadBank("Battle");
    sound.LoadBank("Skills");
    sound.PostEvent(EventBattleEnter);

    if (Marker) Listen(Marker->Click, &BattleLevelManager::AttackMarkerOnClick);
    // The camera is made before this object, so its limits already suit the new shape when this is raised.
    Listen(Graphics::Current().ScreenResized, &BattleLevelManager::FrameForScreen);
    // Leaving waits for the server's outcome. When it refuses, or a new connection shows that it holds no battle, no
    // outcome will come, and the player would stay in a battle that is over. An error that answers another request
    // leaves the outcome to come.
    Listen(_gameController->EncounterLeave,
           [this](bool, const RewardData&, const Map<std::string, UnitConfigDelta>&) { _isAwaitingOutcome = false; });
    Listen(_networkManager->On<ErrorResponse>(), [this](const ErrorResponse& response) {
        if (_isAwaitingOutcome && CanRefuseRequestToMoveOn(response.Exception)) ReturnWithoutOutcome();
    });
    Listen(_networkManager->On<PlayerResponse>(), [this](const PlayerResponse& response) {
        if (_isAwaitingOutcome && !(response.Player && response.Player->CurrentEncounter)) ReturnWithoutOutcome();
    });
    _playerInputCommandChannel = std::make_unique<Channel<AbstractCommand>>();
    _battleEventsChannel = std::make_unique<Channel<AbstractBattleEvent>>();
}

void BattleLevelManager::OnStart() {
    StartUp().Forget();
}

Task<> BattleLevelManager::StartUp() {
    co_await _gameController->IsConfigsLoaded.AsTask();
    auto progress = _gameController->SceneLoader().CreateOperation("ui.loading.battle");
    try {
        const bool isDefenders = GetLevelType() == LevelType::Defenders;
        Ref<const CombatStateSnapshot> snapshot;
        if (isDefenders) {
            snapshot = DefendersSnapshot();
        } else {
            const auto player = _playerProvider->Player();
            if (!player || !player->CurrentEncounter || !player->CurrentEncounter->CombatStateSnapshot)
                throw std::runtime_error("There is no battle to show");
            snapshot = player->CurrentEncounter->CombatStateSnapshot;
        }
        co_await LoadBattle(snapshot, progress);
        if (isDefenders) co_await PlaceDefenders();
        co_await EnsureInitialized();
    } catch (const Cancelled&) {
        throw;
    } catch (const std::exception& error) {
        // Nothing can be shown: back to where the player came from, rather than a battle that never begins.
        log::Error("The battle could not start: {}", error.what());
        progress.Dispose();
        if (GetLevelType() == LevelType::Defenders) {
            _gameController->LoadScene(GameController::SceneLand);
        } else {
            _gameController->LoadEncounterParentScene();
        }
        co_return;
    }
    progress.Dispose();
}

Task<> BattleLevelManager::LoadBattle(Ref<const CombatStateSnapshot> snapshot, ProgressCallback progress) {
    // A battle in no state that the playback shows would never finish loading.
    const BattleState state = snapshot->State;
    if (state != BattleState::Preparing && state != BattleState::InProgress && state != BattleState::Ended)
        throw std::runtime_error("The battle is in no state to show");
    const auto& config = _gameController->ConfigProvider();
    Encounter = config.EncounterPrototypes().at(snapshot->PrototypeName);
    PlayerType = ControllerType::Player;
    EnemyType = Encounter->enemyType;

    co_await Background->Load(Encounter->background, progress);
    DispatchBattleEvents(WhileAlive()).Forget();

    _combatLog = std::make_unique<CombatLog>(_combatRules->Version());
    _aiController = std::make_unique<AIController>(*_combatRules);
    _battleStateTracker = std::make_unique<BattleStateTracker>(config, *_combatRules, *_playerProvider);
    _simulationWatches.push_back(_battleStateTracker->NewBattleEvent.Subscribe(
        [this](const AbstractBattleEvent& battleEvent) { BattleStateTrackerOnNewBattleStateEvent(battleEvent); }));
    _simulationWatches.push_back(_battleStateTracker->NewBattleCommand.Subscribe(
        [this](const AbstractCommand& command) { BattleStateTrackerOnNewBattleCommand(command); }));
    _battleStateTracker->FromSnapshot(*snapshot);
    if (_cameraController) _cameraController->SetBounds(Background->GetBounds());
    LevelLoaded.Raise(*this);
    _isLoaded.TrySetResult();
}

Ref<const CombatStateSnapshot> BattleLevelManager::DefendersSnapshot() const {
    // The defence is set up on a grid of its own, never on what the last battle left behind.
    BattleStateTracker setup(_gameController->ConfigProvider(), *_combatRules, *_playerProvider);
    setup.InitializeNewBattle(DefendersPrototype, 0);
    return MakeRef<CombatStateSnapshot>(setup.ToSnapshot());
}

Task<> BattleLevelManager::PlaceDefenders() {
    co_await EnsureInitialized();
    const auto player = _playerProvider->Player();
    if (!player) co_return;
    for (const EncounterUnitConfig& defender : player->Defenders.OrEmpty()) {
        co_await TryCreatePlayerControlledUnitView({.PrototypeName = defender.PrototypeName,
                                                    .Position = defender.Position,
                                                    .Side = GridSide::Player,
                                                    .Rank = defender.Rank});
    }
}

void BattleLevelManager::DispatchCommand(const AbstractCommand& command) {
    // The defence is only arranged: there is no battle on the server to tell.
    if (GetLevelType() != LevelType::Defenders) {
        _networkManager->SendRequest(
            EncounterCommandRequest{.StepId = _battleStateTracker->Progress(), .Command = command});
    }
    _battleStateTracker->DispatchCommand(command);
}

void BattleLevelManager::BattleStateTrackerOnNewBattleStateEvent(const AbstractBattleEvent& battleEvent) {
    if (_battleEventsChannel) _battleEventsChannel->TryWrite(battleEvent);
}

void BattleLevelManager::BattleStateTrackerOnNewBattleCommand(const AbstractCommand& command) {
    _combatLog->Add(command);
}

Task<> BattleLevelManager::DispatchBattleEvents(CancellationToken token) {
    // A write resumes this reader at once and the figures load without waiting, so the rebuilt battle's first events
    // would play before its camera limits and screens are ready: they wait in the channel until the battle is loaded.
    co_await _isLoaded.AsTask();
    while (true) {
        std::optional<AbstractBattleEvent> next;
        try {
            next = co_await _battleEventsChannel->Read(token);
        } catch (const ChannelClosed&) {
            co_return;
        }
        try {
            co_await PlayBattleEventAsync(std::move(*next), token);
        } catch (const Cancelled&) {
            throw;
        } catch (const std::exception&) {
            ReportUnobservedFailure(std::current_exception());
        }
    }
}

void BattleLevelManager::OnDestroy() {
    // The turn that waited has gone with this object; its read must not outlive it.
    _playerWait.Cancel();
    if (_playerInputCommandChannel) _playerInputCommandChannel->Close();
    if (_battleEventsChannel) _battleEventsChannel->Close();

    Sound& sound = Sound::Current();
    sound.SetState("BattleState", "None");
    sound.PostEvent(EventBattleLeave);
    _simulationWatches.clear();
}

} // namespace client

#pragma once

#include "client/battle/ai/AIController.h"
#include "client/core/loading/LevelManagerBase.h"
#include "client/core/state/GameController.h"
#include "engine/tasks/Channel.h"
#include "engine/tasks/Progress.h"
#include "engine/tween/Tween.h"
#include "rules/battle/BattleStateTracker.h"
#include "rules/battle/CombatLog.h"
#include "rules/config/EncounterPrototype.h"

#include <memory>
#include <optional>

namespace engine {
struct ObjectTemplate;
}

namespace client {

class AnimationFactory;
class AttackMarker;
class BackgroundController;
class BattleGridView;
class BattleUIManager;
class CameraController;
class UnitFactory;
class UnitView;
struct UnitFullInformation;

/// Runs the battle scene: rebuilds the battle from the server's snapshot, sends every command to the server and
/// applies it to the local simulation at once, and shows the simulation's events one after another.
///
/// The simulation runs ahead of the picture: `State` is what the playback has shown so far, while the simulation's
/// own state changes the moment a command is applied.
class BattleLevelManager final : public LevelManagerBase {
public:
    static constexpr const char* EventBattleEnter = "Battle_Enter";
    static constexpr const char* EventBattleLeave = "Battle_Leave";
    static constexpr std::chrono::milliseconds EndBattleDelay{2000};
    static constexpr const char* ArenaPrototype = "arena";
    static constexpr const char* DefendersPrototype = "defenders";

    using ControllerType = EncounterPrototype::ControllerType;

    // Set by the scene.
    Handle<BackgroundController> Background;
    Handle<AttackMarker> Marker;
    Handle<BattleGridView> enemyGridView;
    Handle<BattleGridView> playerGridView;

    ControllerType PlayerType = ControllerType::Player;
    ControllerType EnemyType = ControllerType::AI;
    Ref<const EncounterPrototype> Encounter;

    void Initialize(GameController& gameController, BattleUIManager& battleUIManager, INetworkManager& networkManager,
                    IPlayerProvider& playerProvider, UnitFactory& unitFactory, AnimationFactory& animationFactory,
                    ICombatRules& combatRules);

    Event<BattleLevelManager&> LevelLoaded;
    Event<BattleState> StateChanged;
    Event<bool> PlayerInteractiveChanged;
    Event<UnitView*> UnitSelected;
    Event<UnitView&> UnitAdded;
    Event<UnitView&> UnitRemoved;
    Event<GridSide, int, int> WaveChanged;

    int TurnID() const { return _battleStateTracker ? _battleStateTracker->TurnID() : 0; }
    LevelType GetLevelType() const { return _gameController->BattleLevelType; }
    bool IsArena() const;
    BattleState State() const { return _battleState; }
    void SetState(BattleState value);
    GridSide CurrentActiveSide() const { return _currentActiveSide; }

    BattleGridView& CurrentGridView() const { return GetGridView(_currentActiveSide); }
    BattleGridView& GetGridView(GridSide side) const;
    BattleGridView& GetGridOppositeView(GridSide side) const;
    AttackMarker& GetAttackMarker() const { return *Marker; }

    /// Null before start-up has made it.
    BattleStateTracker* Simulation() const { return _battleStateTracker.get(); }
    const CombatLog* Log() const { return _combatLog.get(); }

    /// Sends the command with the step at which it applies, then applies it.
    void DispatchCommand(const AbstractCommand& command);

    // Events
    Task<> PlayBattleEventAsync(AbstractBattleEvent battleEvent, CancellationToken cancellationToken);
    Task<Handle<UnitView>> CreateUnitView(Ref<CombatUnit> unit);
    int PlayVictoryAnimation(GridSide side);

    // Turns and the player's commands
    void TrySkipCommand();
    void TrySurrenderCommand();
    void EnableAutoBattleForCurrentSide();
    void KillAllUnits(GridSide side);
    void AttackMarkerOnClick();
    void TryUseSkill(UnitView* sourceUnitView, const UnitSkill* skill, GridSide targetSide, Vector2i targetPosition);
    bool TrySimulatePlayerInputOnce();
    void SuggestPlayerTurn();
    UnitView* SelectedUnitView() const { return _selectedUnitView.Get(); }
    void SetSelectedUnitView(UnitView* value);
    void UpdateAttackMarker(std::optional<Vector2i> gridPos);
    void OnSkillChanged(UnitView& unitView, const UnitSkill* skill);
    bool IsUnitUnderControl(const UnitView& unitView) const;
    bool IsNeedPlayerInput() const;
    BattleGridView& GetGridViewForSkill(const UnitSkill& skill) const;
    void LeaveBattle();
    /// Whether the player's surrender has been asked for.
    bool IsSurrenderRequested() const { return _earlySurrender.IsCancelled(); }

    // Placement
    Task<bool> TryPlaceUnit(UnitFullInformation unit, GridSide side);
    Task<bool> TryCreatePlayerControlledUnitView(StartBattleCommand::CreateUnitIntention intention);
    void OnUnitRemoved(UnitView& unitView);
    Task<> TryChangeUnitGridSide(UnitView* unitView, GridSide newSide);
    void StartBattle();
    void RegisterPlayerControlledUnits();
    void SaveDefenders();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task<> StartUp();
    Task<> LoadBattle(Ref<const CombatStateSnapshot> snapshot, ProgressCallback progress);
    Ref<const CombatStateSnapshot> DefendersSnapshot() const;
    Task<> PlaceDefenders();
    Task<> DispatchBattleEvents(CancellationToken token);
    void BattleStateTrackerOnNewBattleStateEvent(const AbstractBattleEvent& battleEvent);
    void BattleStateTrackerOnNewBattleCommand(const AbstractCommand& command);

    // In BattlePlayback.cpp
    Task<> PlayPreparing();
    Task<> PlayBattleStart();
    /// Frames both grids and their units above a panel that reaches that high on the screen's canvas.
    Tween FrameGrids(float panelHeight);
    /// Frames the grids again above the panel that the battle shows now, once they have been framed at all.
    void FrameForScreen();
    Task<> PlaySurrender(SurrenderBattleEvent battleEvent, CancellationToken token);
    Task<> PlaySpawn(SpawnUnitsEvent battleEvent);
    Task<> PlayDamage(DamageBattleEvent battleEvent, CancellationToken token);
    Task<> PlayEffect(EffectBattleEvent battleEvent, CancellationToken token);
    Task<> PlayMoves(MoveBattleEvent battleEvent, CancellationToken token);
    Task<> PlayTargetDamage(Handle<UnitView> attacker, DamageBattleEvent battleEvent, CancellationToken token);
    Task<> PlayUnitDamageInfo(DamageInfo hit, std::optional<std::string> impact, CancellationToken token);
    /// The effect is known by its key.
    Task<> PlayImpactAnimation(std::string impact, Handle<BattleGridView> gridView, Vector2i position);
    Task<> PlayTargetBarsAnimation(DamageInfo hit, CancellationToken token);
    Task<> PlayDamageText(DamageInfo hit, CancellationToken token);
    Task<> PlayDeathIfDamageIsFatal(std::vector<DamageInfo> hits);
    static Tween MoveToAnimation(Object& object, Vec3 targetPosition, float timeInSec);

    // In BattleTurns.cpp
    Task<> PlayTurnChange(ChangeTurnBattleEvent battleEvent);
    Task<std::optional<AbstractCommand>> ReadPlayerCommand();
    bool IsStillValid(const AbstractCommand& command) const;
    void ReturnWithoutOutcome();
    ControllerType& ControllerOf(GridSide side) { return side == GridSide::Player ? PlayerType : EnemyType; }
    ControllerType ControllerOf(GridSide side) const { return side == GridSide::Player ? PlayerType : EnemyType; }

    GameController* _gameController = nullptr;
    BattleUIManager* _battleUIManager = nullptr;
    INetworkManager* _networkManager = nullptr;
    IPlayerProvider* _playerProvider = nullptr;
    UnitFactory* _unitViewFactory = nullptr;
    AnimationFactory* _animationFactory = nullptr;
    ICombatRules* _combatRules = nullptr;
    Handle<CameraController> _cameraController;

    std::unique_ptr<BattleStateTracker> _battleStateTracker;
    std::unique_ptr<CombatLog> _combatLog;
    std::unique_ptr<AIController> _aiController;
    std::unique_ptr<Channel<AbstractBattleEvent>> _battleEventsChannel;
    std::unique_ptr<Channel<AbstractCommand>> _playerInputCommandChannel;
    BattleState _battleState = BattleState::Unknown;
    GridSide _currentActiveSide = GridSide::Player;
    Handle<UnitView> _selectedUnitView;
    CancellationSource _earlySurrender;
    /// Ends the wait for the player's command, on a surrender or when the scene goes.
    CancellationSource _playerWait;
    std::vector<SignalToken> _simulationWatches;
    /// Done when the battle has been rebuilt, its camera limits set and its screens loaded: the playback waits for it.
    CompletionSource<> _isLoaded;
    Tween _framing;
    bool _hasLeft = false;
    bool _isAwaitingOutcome = false;
};

} // namespace client

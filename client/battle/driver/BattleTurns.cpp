// Where each turn's command comes from, and what the HUD, the marker and the unit views do to a battle.

#include "client/battle/driver/BattleLevelManager.h"
#include "client/battle/grid/AttackMarker.h"
#include "client/battle/grid/BattleGridView.h"
#include "client/battle/units/UnitView.h"
#include "engine/base/Failure.h"
#include "engine/base/Log.h"
#include "rules/battle/skills/SkillPrototype.h"

#include <stdexcept>

namespace client {

// Obtains one command for the side whose turn begins and dispatches it. A player's side waits on
// the input channel while the battle is in progress; otherwise the command is computed at once and
// falls back to a skip.
Task<> BattleLevelManager::PlayTurnChange(ChangeTurnBattleEvent battleEvent) {
    // Set before anything else, because choosing a unit and showing the marker both work out whose
    // units and grids count from this field.
    _currentActiveSide = battleEvent.Side;
    const GridSide side = battleEvent.Side;

    if (State() == BattleState::InProgress && ControllerOf(side) == ControllerType::Player) {
        SuggestPlayerTurn();
        PlayerInteractiveChanged.Raise(true);
        const std::optional<AbstractCommand> command = co_await ReadPlayerCommand();
        // The scene is going: nothing more is shown or sent.
        if (!command) co_return;
        PlayerInteractiveChanged.Raise(false);
        // Cleared before the dispatch: SetSelectedUnitView does nothing once the state is no
        // longer InProgress, so a later call could leave the unit selected.
        SetSelectedUnitView(nullptr);
        DispatchCommand(*command);
        co_return;
    }

    SetSelectedUnitView(nullptr);
    const CombatArea& own = (*_battleStateTracker)[side];
    const CombatArea& other = _battleStateTracker->GetOppositeSide(side);
    AbstractCommand command = SkipCommand{};
    // Tested before the controller, so a requested surrender also wins over the AI when the
    // player's side is on auto battle.
    if (side == GridSide::Player && IsSurrenderRequested()) {
        command = SurrenderCommand{.Side = GridSide::Player};
    } else if (ControllerOf(side) == ControllerType::AI) {
        command = _aiController->GetBestTurnForAI(own, other, TurnID());
    }
    DispatchCommand(command);
}

// Reads until a command still applies or a surrender is requested. A surrender requested before
// the turn skips the loop, so no input is needed. An empty result means that the channel was
// closed, and PlayTurnChange then ends without dispatching.
Task<std::optional<AbstractCommand>> BattleLevelManager::ReadPlayerCommand() {
    while (!IsSurrenderRequested()) {
        std::optional<AbstractCommand> command;
        try {
            command = co_await _playerInputCommandChannel->Read(_playerWait.Token());
        } catch (const Cancelled&) {
            // TrySurrenderCommand cancels this same wait. A cancellation without a surrender has
            // another cause and goes on to the caller.
            if (!IsSurrenderRequested()) throw;
            break;
        } catch (const ChannelClosed&) {
            co_return std::nullopt;
        }
        // A tap made while the last attack still played may no longer make sense; the turn waits on.
        if (IsStillValid(*command)) co_return command;
        log::Info("A command that no longer applies was dropped");
    }
    co_return AbstractCommand(SurrenderCommand{.Side = GridSide::Player});
}

// Compares the snapshot taken at the tap with the battle as it is now. If a unit was tapped on
// cell (1, 0) and has since moved to (2, 0), its command is refused and ReadPlayerCommand reads
// the next one. Commands other than skills carry no such snapshot and pass. The target is not
// examined here.
bool BattleLevelManager::IsStillValid(const AbstractCommand& command) const {
    const auto* skill = std::get_if<UseSkillCommand>(&command);
    if (!skill) return true;
    const auto unit = (*_battleStateTracker)[skill->SourceSide].GetUnitById(skill->UnitId);
    if (!unit || unit->IsDead || unit->Position() != skill->SourcePosition || !unit->CanUseSpells()) return false;
    const auto used = unit->GetSkill(skill->SkillId);
    return used && used->IsReadyForTurn(TurnID());
}

// Uses the same channel as the skill taps, so the skip takes effect when ReadPlayerCommand reads
// it.
void BattleLevelManager::TrySkipCommand() {
    _playerInputCommandChannel->TryWrite(SkipCommand{});
}

void BattleLevelManager::TrySurrenderCommand() {
    // The request comes before the wait is cancelled, since ReadPlayerCommand answers a cancelled
    // wait by asking whether a surrender was requested and rethrows if not.
    _earlySurrender.Cancel();
    _playerWait.Cancel();
    if (GetLevelType() == LevelType::Defenders) {
        // Setting up the defence is no battle: giving up only goes back to the land.
        LeaveBattle();
        return;
    }
    // While preparing, the surrender is dispatched directly. In a running battle it is left to
    // ReadPlayerCommand, or to PlayTurnChange on the player's next turn.
    if (State() == BattleState::Preparing) DispatchCommand(SurrenderCommand{.Side = GridSide::Player});
}

void BattleLevelManager::EnableAutoBattleForCurrentSide() {
    SetSelectedUnitView(nullptr);
    ControllerType& controller = ControllerOf(_currentActiveSide);
    // A side already on auto battle gets no extra command written to the channel.
    if (controller == ControllerType::AI) return;
    controller = ControllerType::AI;
    // The current turn may already be waiting in ReadPlayerCommand, which a change of controller
    // does not wake. One computed command answers that wait; later turns take the AI branch of
    // PlayTurnChange.
    TrySimulatePlayerInputOnce();
}

bool BattleLevelManager::TrySimulatePlayerInputOnce() {
    const CombatArea& own = (*_battleStateTracker)[_currentActiveSide];
    const CombatArea& other = _battleStateTracker->GetOppositeSide(_currentActiveSide);
    return _playerInputCommandChannel->TryWrite(
        _aiController->GetBestTurnForPlayer(own, other, TurnID(), _battleStateTracker->Random().Seed()));
}

void BattleLevelManager::KillAllUnits(GridSide side) {
    _playerInputCommandChannel->TryWrite(SuicideCommand{.Side = side});
}

// Preselects a unit for the turn. The order is the unit of the AI's hint, then the last used unit
// if it lives, then the first living unit that is not neutral, then none. With a skip as the hint
// and the last used unit dead, the third choice applies.
void BattleLevelManager::SuggestPlayerTurn() {
    BattleGridView& grid = CurrentGridView();
    const AbstractCommand hint = _aiController->GetBestTurnForPlayer(
        *grid.State, _battleStateTracker->GetOppositeSide(grid.Side), TurnID(), _battleStateTracker->Random().Seed());

    if (const auto* skill = std::get_if<UseSkillCommand>(&hint)) {
        UnitView* view = grid.GetUnitViewById(skill->UnitId);
        // The skill first, so that the unit's panel shows it from the start.
        if (view) view->SelectedSkillId = skill->SkillId;
        SetSelectedUnitView(view);
        // Must follow the selection, which has just put the marker at the grid's
        // LatestAttackPosition. The hinted target is not stored there, so a change of skill moves
        // the marker back.
        if (view && skill->TargetPosition) UpdateAttackMarker(*skill->TargetPosition);
        return;
    }

    if (grid.lastUsedUnitView && !grid.lastUsedUnitView->State->IsDead) {
        SetSelectedUnitView(grid.lastUsedUnitView.Get());
        return;
    }
    for (const auto& view : grid.UnitViews) {
        if (view && !view->State->IsDead && !view->Prototype().IsNeutral) {
            SetSelectedUnitView(view.Get());
            return;
        }
    }
    SetSelectedUnitView(nullptr);
}

// Has no effect outside InProgress, not even to clear the selection. Selecting the same unit again
// still runs OnDeselect and then OnSelect. The marker is updated last because it reads the new
// selection and its skill.
void BattleLevelManager::SetSelectedUnitView(UnitView* value) {
    if (State() != BattleState::InProgress) return;
    if (_selectedUnitView) _selectedUnitView->OnDeselect();
    _selectedUnitView = value;
    if (value) value->OnSelect();
    UnitSelected.Raise(value);

    const bool hasGrid = value && value->GridView;
    UpdateAttackMarker(hasGrid ? value->GridView->LatestAttackPosition : Vector2i{});
}

// The arguments are ignored: the marker follows the selected unit, whichever unit's skill changed.
void BattleLevelManager::OnSkillChanged(UnitView&, const UnitSkill*) {
    UnitView* selected = SelectedUnitView();
    UpdateAttackMarker(selected && selected->GridView ? selected->GridView->LatestAttackPosition : Vector2i{});
}

void BattleLevelManager::UpdateAttackMarker(std::optional<Vector2i> gridPos) {
    if (!Marker) return;
    UnitView* selected = SelectedUnitView();
    const auto skill = selected ? selected->SelectedSkill() : nullptr;
    // A unit can be selected without being commanded. An opponent's unit, or one whose skill is
    // not ready this turn, hides the marker.
    if (selected && IsUnitUnderControl(*selected) && skill && skill->IsReadyForTurn(TurnID())) {
        Marker->Show(selected->State->Position(), GetGridViewForSkill(*skill), gridPos, skill->Prototype);
    } else {
        Marker->Hide();
    }
}

bool BattleLevelManager::IsUnitUnderControl(const UnitView& unitView) const {
    return unitView.State->Side == _currentActiveSide && ControllerOf(_currentActiveSide) == ControllerType::Player &&
           !unitView.Prototype().IsNeutral;
}

bool BattleLevelManager::IsNeedPlayerInput() const {
    return State() == BattleState::InProgress && ControllerOf(_currentActiveSide) == ControllerType::Player;
}

// The skill names its side relative to the unit that acts, so it is resolved against the active
// side: with Player active, Local gives the player's own grid and Remote the opposite one.
BattleGridView& BattleLevelManager::GetGridViewForSkill(const UnitSkill& skill) const {
    switch (skill.Prototype->DamageAreaSide) {
    case GridSideRelative::Local: return GetGridView(_currentActiveSide);
    case GridSideRelative::Remote: return GetGridOppositeView(_currentActiveSide);
    }
    throw std::out_of_range("A skill aimed at no known side");
}

void BattleLevelManager::AttackMarkerOnClick() {
    UnitView* selected = SelectedUnitView();
    if (!selected || !selected->SelectedSkill()) return;
    // Stored on the acting unit's grid, while the target side below comes from the marker's grid,
    // which may be the opposite one. The next selection opens the marker at this cell.
    selected->GridView->LatestAttackPosition = Marker->GridPosition();
    TryUseSkill(selected, selected->SelectedSkill().get(), Marker->GridView->Side, Marker->GridPosition());
}

void BattleLevelManager::TryUseSkill(UnitView* sourceUnitView, const UnitSkill* skill, GridSide targetSide,
                                     Vector2i targetPosition) {
    if (!sourceUnitView || !skill) {
        log::Error("Skill or unit is not found.");
        return;
    }
    if (!sourceUnitView->CanUseSkill(skill)) return;

    // Remembered for SuggestPlayerTurn, which returns to this unit when the hint is not a skill.
    sourceUnitView->GridView->lastUsedUnitView = *sourceUnitView;
    const CombatUnit& unit = *sourceUnitView->State;
    // Side, position and id are copied as they stand at the tap; IsStillValid checks them again
    // when the command is read.
    _playerInputCommandChannel->TryWrite(UseSkillCommand{.SourceSide = unit.Side,
                                                         .SourcePosition = unit.Position(),
                                                         .UnitId = unit.Id,
                                                         .TargetSide = targetSide,
                                                         .TargetPosition = targetPosition,
                                                         .SkillId = *sourceUnitView->SelectedSkillId});
}

void BattleLevelManager::LeaveBattle() {
    // A second call does nothing, so repeated taps send one request and load one scene.
    if (_hasLeft) return;
    _hasLeft = true;
    if (GetLevelType() == LevelType::Defenders) {
        _gameController->LoadScene(GameController::SceneLand);
        return;
    }
    // Raised before the request goes out, so that it already holds when an answer arrives.
    _isAwaitingOutcome = true;
    _networkManager->SendRequest(EncounterLeaveRequest{});
}

void BattleLevelManager::ReturnWithoutOutcome() {
    // Lowered before the scene check, so the wait ends even when the client has already moved on.
    _isAwaitingOutcome = false;
    // Signing out, or a battle resumed, may have moved the client on already.
    if (_gameController->CurrentScene() != GameController::SceneBattle) return;
    log::Info("The battle is over without an outcome from the server");
    _gameController->LoadEncounterParentScene();
}

} // namespace client

// Before the battle: the player's units stand as views of their own, and the simulation learns of them only from
// the start command.

#include "client/battle/driver/BattleLevelManager.h"
#include "client/battle/grid/BattleGridView.h"
#include "client/battle/units/UnitView.h"
#include "client/core/units/UnitFullInformation.h"

namespace client {

Task<bool> BattleLevelManager::TryPlaceUnit(UnitFullInformation unit, GridSide side) {
    BattleGridView& grid = GetGridView(side);
    // Outside the arena, units can be placed on the player's grid only.
    if (grid.Side != GridSide::Player && !IsArena()) co_return false;
    if (!unit.Prototype) co_return false;

    const auto cell = grid.GetFirstAvailableCell(unit.Prototype->preferredRow, unit.Prototype->size);
    if (!cell) co_return false;

    // The encounter's own units stand among the views but take no slot. With 2 of them and 4
    // slots, 5 views still leave room (5 - 2 = 3), while 6 do not.
    const int ownUnits = static_cast<int>(Encounter->PlayerUnits.OrEmpty().size());
    if (std::ssize(grid.UnitViews) - ownUnits >= Encounter->playerSlots) co_return false;
    // With an AliveCount of 2, a third unit of the same name is refused.
    if (grid.GetUnitsCount(unit.InternalName) >= unit.Config.AliveCount) co_return false;

    co_return co_await TryCreatePlayerControlledUnitView(
        {.PrototypeName = unit.InternalName, .Position = *cell, .Side = grid.Side, .Rank = unit.Config.Level});
}

// False means that the simulation made no unit for the intention, or that no view came of it.
Task<bool> BattleLevelManager::TryCreatePlayerControlledUnitView(StartBattleCommand::CreateUnitIntention intention) {
    const auto unit = _battleStateTracker->CreateUnitFromIntention(intention);
    if (!unit) co_return false;
    const Handle<UnitView> view = co_await CreateUnitView(unit);
    co_return static_cast<bool>(view);
}

void BattleLevelManager::OnUnitRemoved(UnitView& unitView) {
    _battleStateTracker->RemoveUnit(*unitView.State);
    if (unitView.GridView) unitView.GridView->RemoveUnit(unitView);
    // Raised last, after the simulation and the grid have been told to drop the unit.
    UnitRemoved.Raise(unitView);
}

Task<> BattleLevelManager::TryChangeUnitGridSide(UnitView* unitView, GridSide newSide) {
    if (unitView->State->Side == newSide) co_return;
    unitView->State->Side = newSide;
    // There are two sides, so the grid opposite the new one is the grid being left.
    GetGridOppositeView(newSide).RemoveUnit(*unitView);
    BattleGridView& grid = GetGridView(newSide);
    grid.AddUnit(*unitView);
    unitView->GridView = grid;
    co_await unitView->OnChangeGridSide();
}

void BattleLevelManager::StartBattle() {
    // Asks the simulation rather than State(), which lags behind with the playback.
    if (_battleStateTracker && _battleStateTracker->State() == BattleState::Preparing) RegisterPlayerControlledUnits();
}

void BattleLevelManager::RegisterPlayerControlledUnits() {
    List<StartBattleCommand::CreateUnitIntention> units;
    units.OrCreate().reserve(static_cast<std::size_t>(Encounter->playerSlots) +
                             static_cast<std::size_t>(Encounter->enemySlots));
    for (BattleGridView* grid : {playerGridView.Get(), enemyGridView.Get()}) {
        for (const auto& view : grid->UnitViews) {
            // Static units stay out of the command, though their views stand on the same grids.
            if (!view || view->State->IsStatic) continue;
            const CombatUnit& unit = *view->State;
            // The id goes along with each unit: PlaySpawn looks up the standing view by id and
            // makes a new one only when it finds none.
            units->push_back({.UnitId = unit.Id,
                              .PrototypeName = unit.PrototypeName,
                              .Position = unit.Position(),
                              .Side = unit.Side,
                              .Rank = unit.Rank});
        }
    }
    DispatchCommand(StartBattleCommand{.Units = std::move(units)});
}

void BattleLevelManager::SaveDefenders() {
    List<EncounterUnitConfig> defenders;
    // Created up front, so an empty grid sends an empty list rather than none at all.
    defenders.OrCreate();
    for (const auto& view : playerGridView->UnitViews) {
        if (view) defenders->push_back(view->ToEncounterUnitConfig());
    }
    _networkManager->SendRequest(DefendersUpdateRequest{.Defenders = std::move(defenders)});
    LeaveBattle();
}

} // namespace client

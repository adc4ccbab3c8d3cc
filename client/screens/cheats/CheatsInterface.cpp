/*
 * Ends a battle at once by killing every unit of one side, then closes the screen. The battle
 * handle stays empty when Initialize gets no driver, and the handlers test it before use.
 */
#include "client/screens/cheats/CheatsInterface.h"

#include "client/battle/driver/BattleLevelManager.h"
#include "client/core/modal/UIManagerBase.h"

namespace client {

void CheatsInterface::Initialize(UIManagerBase& uiManager, BattleLevelManager* battleLevelManager) {
    _uiManagerBase = uiManager;
    if (battleLevelManager) _battleLevelManager = *battleLevelManager;
}

void CheatsInterface::OnCreate() {
    Listen(InstantVictoryButton->Clicked, &CheatsInterface::OnInstantVictory);
    Listen(InstantDefeatButton->Clicked, &CheatsInterface::OnInstantDefeat);
    Listen(CloseButton->Clicked, &CheatsInterface::Close);
    Listen(OverlayButton->Clicked, &CheatsInterface::Close);
}

void CheatsInterface::OnEnable() {
    // Checked at each opening, so the button follows whether the battle's driver is still there.
    InstantVictoryButton->SetInteractable(static_cast<bool>(_battleLevelManager));
}

void CheatsInterface::OnInstantVictory() {
    if (_battleLevelManager) _battleLevelManager->KillAllUnits(GridSide::Enemy);
    Close();
}

void CheatsInterface::OnInstantDefeat() {
    // Losing means killing the player's own side; without a battle only the closing remains.
    if (_battleLevelManager) _battleLevelManager->KillAllUnits(GridSide::Player);
    Close();
}

void CheatsInterface::Close() {
    if (_uiManagerBase) _uiManagerBase->CloseModal(GetObject());
}

} // namespace client

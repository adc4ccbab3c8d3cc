/*
 * Switches the battle's screens in answer to events from the scene driver and the game controller,
 * and starts the floating damage texts. The driver's state shows or hides the preparation screen,
 * a selected unit its panel, and a loaded level refreshes the overlay. When the encounter ends,
 * the win or defeat screen opens as a modal, and its callback leads back to the parent scene. A
 * screen that is not there is passed over. Initialize must run before OnCreate, which listens to
 * both sources.
 */
#include "client/battle/ui/BattleUIManager.h"

#include "client/battle/driver/BattleLevelManager.h"
#include "client/battle/ui/BattleInterfacePanel.h"
#include "client/battle/ui/BattleUnitInterfacePanel.h"
#include "client/battle/ui/BattleWinInterfacePanel.h"
#include "client/battle/ui/PreBattleInterfacePanel.h"
#include "client/core/state/GameController.h"

namespace client {

void BattleUIManager::Initialize(GameController& gameController, BattleLevelManager& battleLevelManager,
                                 Named<FloatingText::Factory, "damage"> damageText,
                                 Named<FloatingText::Factory, "critical"> criticalText,
                                 Named<FloatingText::Factory, "partialMiss"> partialMissText,
                                 DelayTracker& delayTracker) {
    _gameController = &gameController;
    _battleLevelManager = battleLevelManager;
    _damageText = &damageText.Value;
    _criticalText = &criticalText.Value;
    _partialMissText = &partialMissText.Value;
    _delayTracker = &delayTracker;
}

void BattleUIManager::OnCreate() {
    UIManagerBase::OnCreate();
    Listen(_battleLevelManager->StateChanged, &BattleUIManager::OnLevelStateChanged);
    Listen(_battleLevelManager->UnitSelected, &BattleUIManager::OnUnitSelected);
    Listen(_battleLevelManager->LevelLoaded, &BattleUIManager::OnLevelLoaded);
    Listen(_gameController->EncounterLeave, &BattleUIManager::OnEncounterLeaveReady);
    // The driver may have reached its state before these listeners existed, so the current one is
    // applied by hand.
    TogglePreBattleInterface(_battleLevelManager->State() == BattleState::Preparing);
    ToggleUnitInterface(false);
}

void BattleUIManager::OnLevelLoaded(BattleLevelManager&) {
    if (BattleInterface) BattleInterface->LoadData();
}

void BattleUIManager::TogglePreBattleInterface(bool isShown) {
    if (!PreBattleInterface) return;
    PreBattleInterface->GetObject().SetActive(isShown);
    if (isShown) PreBattleInterface->LoadData();
}

void BattleUIManager::ToggleUnitInterface(bool isShown) {
    if (!UnitInterface) return;
    // Loaded before it is shown, so the panel does not appear with the previous unit's data.
    if (isShown) UnitInterface->LoadData();
    UnitInterface->GetObject().SetActive(isShown);
}

Tween BattleUIManager::ShowDamageText(Vector2i emitter, std::string_view text, Vec3 position, DamageInfoType type,
                                      const Sprite* icon) {
    // The share of a text's run after which the next one of its cell may start.
    constexpr float Stagger = 0.4f;

    FloatingText::Factory& pool = type == DamageInfoType::Critical      ? *_criticalText
                                  : type == DamageInfoType::PartialMiss ? *_partialMissText
                                                                        : *_damageText;
    FloatingText& floating = pool.Create();
    // With a delay of 0 and a Duration of 1, the tracker is given 0.4 for the cell; a text that
    // reads 0.4 back starts there and stores 0.8 for the one after it.
    const float delay = _delayTracker->GetDelay(emitter);
    const Tween tween = floating.Show(text, position, icon).SetDelay(delay);
    _delayTracker->SetDelay(emitter, delay + Stagger * tween.Duration());
    return tween;
}

void BattleUIManager::OnEncounterLeaveReady(bool isVictory, const RewardData& reward,
                                            const Map<std::string, UnitConfigDelta>& changes) {
    // The callback runs later, when the controller may be gone, so it keeps a handle and tests it
    // instead of holding a plain reference.
    auto onOk = [controller = Handle<GameController>(*_gameController)] {
        if (controller) controller->LoadEncounterParentScene();
    };
    if (!isVictory) {
        if (!BattleDefeatInterface) return;
        OpenModal(BattleDefeatInterface->GetObject());
        BattleDefeatInterface->Load(changes, onOk);
    } else {
        if (!BattleWinInterface) return;
        OpenModal(BattleWinInterface->GetObject());
        BattleWinInterface->Load(reward, changes, onOk);
    }
}

} // namespace client

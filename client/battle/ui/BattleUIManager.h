#pragma once

#include "client/core/floating/DelayTracker.h"
#include "client/core/floating/FloatingText.h"
#include "client/core/modal/UIManagerBase.h"
#include "engine/injection/Arguments.h"
#include "rules/battle/BattleEnums.h"
#include "rules/config/RewardData.h"
#include "rules/player/UnitConfig.h"

namespace client {

class BattleDefeatInterfacePanel;
class BattleInterfacePanel;
class BattleLevelManager;
class BattleUnitInterfacePanel;
class BattleWinInterfacePanel;
class GameController;
class PreBattleInterfacePanel;
class UnitView;

/// The battle's modal stack, and the keeper of its five screens: it switches them with the battle and opens the
/// result when the server ends the encounter.
class BattleUIManager final : public UIManagerBase {
public:
    /// How high the placement tray and the unit panel reach on the screen's canvas, with a margin: the battle is
    /// framed above them.
    static constexpr float PlacementPanelHeight = 270;
    static constexpr float UnitPanelHeight = 350;

    Handle<BattleUnitInterfacePanel> UnitInterface;
    Handle<BattleInterfacePanel> BattleInterface;
    Handle<PreBattleInterfacePanel> PreBattleInterface;
    Handle<BattleDefeatInterfacePanel> BattleDefeatInterface;
    Handle<BattleWinInterfacePanel> BattleWinInterface;

    void Initialize(GameController& gameController, BattleLevelManager& battleLevelManager,
                    Named<FloatingText::Factory, "damage"> damageText,
                    Named<FloatingText::Factory, "critical"> criticalText,
                    Named<FloatingText::Factory, "partialMiss"> partialMissText, DelayTracker& delayTracker);

    /// Texts of one cell follow each other; texts of different cells start together.
    Tween ShowDamageText(Vector2i emitter, std::string_view text, Vec3 position, DamageInfoType type,
                         const Sprite* icon);

protected:
    void OnCreate() override;

private:
    void OnLevelStateChanged(BattleState state) { TogglePreBattleInterface(state == BattleState::Preparing); }
    void OnUnitSelected(UnitView* view) { ToggleUnitInterface(view != nullptr); }
    void OnLevelLoaded(BattleLevelManager& level);
    void OnEncounterLeaveReady(bool isVictory, const RewardData& reward,
                               const Map<std::string, UnitConfigDelta>& changes);
    void TogglePreBattleInterface(bool isShown);
    void ToggleUnitInterface(bool isShown);

    GameController* _gameController = nullptr;
    Handle<BattleLevelManager> _battleLevelManager;
    FloatingText::Factory* _damageText = nullptr;
    FloatingText::Factory* _criticalText = nullptr;
    FloatingText::Factory* _partialMissText = nullptr;
    DelayTracker* _delayTracker = nullptr;
};

} // namespace client

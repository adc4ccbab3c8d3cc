#pragma once

#include "client/core/Namespaces.h"
#include "client/core/widgets/CatalogImage.h"
#include "engine/ui/Element.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "rules/battle/BattleEnums.h"

namespace client {

class BattleLevelManager;
class GameController;
class UIManagerBase;

/// The battle's overlay: the player's level, the enemy, the waves, and the buttons that end a turn, surrender or
/// hand the battle to the AI. It only asks the scene driver; the driver makes the commands.
class BattleInterfacePanel final : public Component {
public:
    Handle<ui::Text> Level;
    Handle<Object> EnemyPanel;
    Handle<CatalogImage> EnemyIcon;
    Handle<ui::Text> EnemyLevel;
    Handle<ui::Button> FinishTurnButton;
    Handle<ui::Button> SurrenderButton;
    Handle<ui::Button> AutoButton;
    Handle<Object> TurnControls;
    Handle<Object> WavePanel;
    Handle<ui::LocalizedText> WaveNumber;
    Handle<ui::Button> AuthorLabelTrigger;
    Handle<Object> AuthorLabelText;
    Handle<ui::LocalizedText> AuthorLabel;

    void Initialize(GameController& gameController, BattleLevelManager& battleLevelManager, UIManagerBase& uiManager);

    void LoadData();

    Task<> OnSurrender();
    Task<> OnAutoClick();
    Task<> AuthorLabelGlimpse();
    Task<> AuthorLabelShow();
    Task<> AuthorLabelHide();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnSkipTurnClick();
    void BattleLevelManagerOnPlayerInteractiveChanged(bool isPlayerActive);
    void BattleLevelManagerOnStateChanged(BattleState state);
    void BattleLevelManagerOnBattleStarted(BattleState state);
    void BattleLevelManagerOnWaveChanged(GridSide side, int waveIndex, int totalWaveCount);
    bool HasAuthor() const;
    void SetAuthorAlpha(float alpha);

    GameController* _gameController = nullptr;
    Handle<BattleLevelManager> _battleLevelManager;
    Handle<UIManagerBase> _uiManager;
    bool _shouldShowWavesCount = false;
};

/// Its template.
ui::Element BattleInterfaceTemplate(BattleInterfacePanel& panel);

} // namespace client

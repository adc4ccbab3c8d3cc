#pragma once

#include "client/battle/ui/SkillController.h"
#include "engine/ui/Element.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "rules/player/IPlayerContext.h"

#include <vector>

namespace client {

class BattleUIManager;
class IPlayerScreens;

/// The selected unit: portrait, rank, health, its skills and its effects.
class BattleUnitInterfacePanel final : public Component {
public:
    static constexpr int SkillSlots = 4;

    Handle<ui::Image> UnitRank;
    Handle<ui::Text> UnitHPText;
    Handle<ui::Slider> UnitHPBar;
    Handle<ui::Text> UnitArmorText;
    Handle<ui::Slider> UnitArmorBar;
    Handle<ui::Image> UnitImage;
    Handle<Object> SkillsPanel;
    /// Keeps one skill of the panel chosen at a time.
    Handle<ui::ToggleGroup> SkillGroup;
    Handle<Object> EffectsGroup;
    std::vector<Handle<SkillController>> SkillToggles;
    Handle<ui::Button> UnitInfoButton;

    /// The unit details screen is opened through the player's screens, where the scene has them.
    void Initialize(BattleLevelManager& battleLevelManager, BattleUIManager& battleUIManager,
                    IPlayerProvider& playerProvider, IPlayerScreens* playerScreens);

    void LoadData();
    void OpenUnitInfo();

protected:
    void OnCreate() override;

private:
    Handle<BattleLevelManager> _battleLevelManager;
    IPlayerProvider* _playerProvider = nullptr;
    IPlayerScreens* _playerScreens = nullptr;
};

ui::Element BattleUnitInterfaceTemplate(BattleUnitInterfacePanel& panel);

} // namespace client

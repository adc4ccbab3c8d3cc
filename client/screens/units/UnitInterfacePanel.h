#pragma once

#include "client/core/modal/IPlayerScreens.h"
#include "client/core/units/UnitFullInformation.h"
#include "client/core/widgets/CatalogImage.h"
#include "engine/drawing/Sprite.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "engine/ui/lists/ScrollList.h"
#include "rules/battle/CombatArea.h"

namespace client {

class GameController;
class MiniBattleView;
class UnitUpgradeControls;

/// The text of one resistance; its parent is the row that is shown only for a resistance other than 0.
struct UnitResist {
    DamageType DamageType{};
    Handle<ui::Text> Count;
};

/// One unit type as the player holds it, or a unit in a battle: its rank, stats, resistances, skills with a preview
/// of the cells each one hits, and the rank upgrade.
class UnitInterfacePanel final : public Component, public IUnitInterfacePanel {
public:
    Handle<ui::LocalizedText> TitleLocalized;
    Handle<ui::Image> Image;
    Handle<ui::Text> Rank;
    Handle<ui::Text> HP;
    Handle<ui::Text> Armor;
    Handle<ui::Text> Agility;
    Handle<ui::Text> Cover;
    std::vector<UnitResist> Resists;
    /// Above the resistances, shown with them.
    Handle<Object> ResistsDivider;

    Handle<Object> SkillsInformationPanel;
    Handle<ui::ScrollList> SkillsScrollRect;
    Handle<ui::ToggleGroup> ToggleGroup;
    Handle<ui::LocalizedText> SkillPreviewTitleLocalized;
    Handle<ui::Text> SkillPreviewDamage;
    Handle<CatalogImage> SkillPreviewDamageType;
    Handle<ui::Text> SkillPreviewAccuracy;
    Handle<ui::Text> SkillPreviewCritical;
    Handle<ui::Text> SkillPreviewCooldown;
    /// Shows what the mini battle view draws.
    Handle<ui::Image> SkillPreview;

    Handle<UnitUpgradeControls> Upgrade;

    void Initialize(GameController& gameController, MiniBattleView& miniBattleView);

    Object& PanelObject() override { return GetObject(); }
    void LoadData(const UnitFullInformation& unit, bool isPlayerControllable, bool canDoActions) override;

    int ActiveSkill() const { return _activeSkill; }
    void SetActiveSkill(int index);
    void LoadSkillPreview(int index);

    /// The rank upgrade as the profile has it now.
    void Reload();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    const UnitUpgradeData* CurrentRank() const;

    UnitFullInformation _unit;
    bool _isPlayerControllable = false;
    bool _canDoActions = false;
    /// Every cell usable, on the player's side: where the previewed skills strike.
    CombatArea _combatArea;
    Handle<MiniBattleView> _miniBattleView;
    /// The view's picture, kept by the screen that shows it.
    Sprite _preview;
    int _activeSkill = 0;
    GameController* _gameController = nullptr;
};

} // namespace client

#pragma once

#include "client/core/units/UnitFullInformation.h"
#include "client/core/widgets/CatalogImage.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "engine/ui/lists/ScrollList.h"

namespace client {

class GameController;
class SkillPreviewGrid;
class UnitUpgradeControls;

/// The text of one resistance; its parent is the row that is shown only for a resistance other than 0.
struct UnitResist {
    DamageType DamageType{};
    Handle<ui::Text> Count;
};

/// One unit type as the player holds it, or a unit in a battle: its rank, stats, resistances, skills with a preview
/// of the cells each one hits, and the rank upgrade.
class UnitInterfacePanel final : public Component {
public:
    Handle<ui::LocalizedText> TitleLocalized;
    Handle<ui::Image> Image;
    Handle<ui::Text> Rank;
    Handle<ui::Text> HP;
    Handle<ui::Text> Armor;
    Handle<ui::Text> Agility;
    Handle<ui::Text> Cover;
    std::vector<UnitResist> Resists;

    Handle<Object> SkillsInformationPanel;
    Handle<ui::ScrollList> SkillsScrollRect;
    Handle<ui::ToggleGroup> ToggleGroup;
    Handle<ui::LocalizedText> SkillPreviewTitleLocalized;
    Handle<ui::Text> SkillPreviewDamage;
    Handle<CatalogImage> SkillPreviewDamageType;
    Handle<ui::Text> SkillPreviewAccuracy;
    Handle<ui::Text> SkillPreviewCritical;
    Handle<ui::Text> SkillPreviewCooldown;
    Handle<SkillPreviewGrid> SkillPreview;

    Handle<UnitUpgradeControls> Upgrade;

    void Initialize(GameController& gameController) { _gameController = &gameController; }

    void LoadData(const UnitFullInformation& unit, bool isPlayerControllable, bool canDoActions);

    int ActiveSkill() const { return _activeSkill; }
    void SetActiveSkill(int index);
    void LoadSkillPreview(int index);

    /// The rank upgrade as the profile has it now.
    void Reload();

protected:
    void OnEnable() override;

private:
    const UnitUpgradeData* CurrentRank() const;

    UnitFullInformation _unit;
    int _activeSkill = 0;
    GameController* _gameController = nullptr;
};

} // namespace client

/*
 * Ties one skill button to the battle: it holds handles to the button's widgets, the level it acts
 * on and the skill it shows. The toggle is the input side, reporting to `OnSkillToggle`, while
 * `Load` and `RefreshState` take the skill and whether it is selected.
 */
#pragma once

#include "client/core/Namespaces.h"
#include "client/core/widgets/CatalogImage.h"
#include "engine/ui/Element.h"
#include "engine/ui/controls/Toggle.h"
#include "rules/battle/CombatUnit.h"

namespace client {

class BattleLevelManager;

/// One skill of the selected unit: it selects the skill, and shows whether it can be used now.
class SkillController final : public Component {
public:
    Handle<CatalogImage> Icon;
    Handle<CatalogImage> Type;
    Handle<ui::Image> TypeImage;
    Handle<ui::Text> Damage;
    Handle<ui::Text> Cooldown;
    Handle<Object> NormalPanel;
    Handle<Object> ActivePanel;
    Handle<Object> InCooldownPanel;
    Handle<Object> DisabledPanel;
    Handle<ui::Text> CooldownRemains;
    Handle<ui::Toggle> Toggle;

    void Initialize(BattleLevelManager& battleLevelManager) { _battleLevelManager = battleLevelManager; }

    void Load(Ref<UnitSkill> skill, bool isSelected);
    void RefreshState(const UnitSkill& skill, bool isSelected);
    void OnSkillToggle(bool state);

    // This refers to the member itself, so a caller that must keep the skill should copy the
    // `Ref`.
    const Ref<UnitSkill>& Skill() const { return _skill; }

protected:
    // `Toggle` is dereferenced here, so its handle must be filled in before the component is
    // created.
    void OnCreate() override { Listen(Toggle->ValueChanged, &SkillController::OnSkillToggle); }

private:
    Handle<BattleLevelManager> _battleLevelManager;
    Ref<UnitSkill> _skill;
};

ui::Element SkillTemplate(SkillController& skill);

} // namespace client

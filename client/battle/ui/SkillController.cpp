/*
 * Shows one skill of the selected unit and lets the player choose it. Load fills in the icons and
 * the toggle, then goes through OnSkillToggle, the step that writes the choice to the unit's view,
 * tells the level manager of a change and redraws the state. Without a selected view that step
 * returns early, and nothing is redrawn.
 */
#include "client/battle/ui/SkillController.h"

#include "client/battle/driver/BattleLevelManager.h"
#include "client/battle/units/UnitView.h"
#include "client/core/assets/ResourceManager.h"
#include "client/core/kit/Kit.h"
#include "client/core/units/UnitTypeNames.h"
#include "rules/battle/skills/SkillPrototype.h"

#include <fmt/core.h>

namespace client {

void SkillController::Load(Ref<UnitSkill> skill, bool isSelected) {
    _skill = std::move(skill);
    // The skill is dereferenced at once, so Load needs one that isn't null and has a prototype.
    const SkillPrototype& prototype = *_skill->Prototype;
    if (prototype.icon.empty()) {
        Icon->UnloadImage();
    } else {
        Icon->LoadImageSync(ResourceManager::LocateSkillIcon(prototype.icon));
    }
    Type->LoadImageSync(ResourceManager::LocateSkillTypeIcon(DamageTypeName(prototype.type)));

    // The panel may still be hidden, and its toggles not yet listening.
    Toggle->SetIsOnWithoutNotify(isSelected);
    OnSkillToggle(isSelected);
}

void SkillController::OnSkillToggle(bool state) {
    UnitView* view = _battleLevelManager ? _battleLevelManager->SelectedUnitView() : nullptr;
    if (!view || !_skill) return;

    const std::optional<int> before = view->SelectedSkillId;
    // The skill's id is this object's place among its siblings, so the objects must stand in the
    // order of the unit's skills. Switching off leaves the id alone.
    if (state) view->SelectedSkillId = static_cast<int>(GetObject().SiblingIndex());
    // Comparing with the earlier id keeps a reload of the skill already chosen from being
    // announced as a change.
    if (view->SelectedSkillId != before) _battleLevelManager->OnSkillChanged(*view, view->SelectedSkill().get());
    RefreshState(*_skill, state);
}

void SkillController::RefreshState(const UnitSkill& skill, bool isSelected) {
    const int turn = _battleLevelManager->TurnID();
    const SkillPrototype& prototype = *skill.Prototype;
    const bool ready = skill.IsReadyForTurn(turn);
    Cooldown->SetNumber(prototype.cooldown);
    Cooldown->GetObject().SetActive(ready);
    CooldownRemains->SetNumber(skill.CooldownRemainsForTurn(turn));

    // Equal bounds show one number: 5 and 5 give "5", while 5 and 8 give "5-8".
    if (prototype.minDamage == prototype.maxDamage) {
        Damage->SetNumber(prototype.minDamage);
    } else {
        Damage->SetText(fmt::format("{}-{}", prototype.minDamage, prototype.maxDamage));
    }
    GetObject().SetActive(true);

    UnitView* view = _battleLevelManager->SelectedUnitView();
    // With no unit selected, no skill can be used.
    const bool can = view && view->CanUseSkill(&skill);
    Toggle->SetInteractable(ready && can);
    // Exactly one of these four panels is on: cooldown if the skill isn't ready, disabled if it is
    // ready but can't be used, otherwise active or normal by the selection.
    InCooldownPanel->SetActive(!ready);
    DisabledPanel->SetActive(ready && !can);
    ActivePanel->SetActive(ready && can && isSelected);
    NormalPanel->SetActive(ready && can && !isSelected);
    if (TypeImage) TypeImage->IsGreyscale = !(ready && can);
}

ui::Element SkillTemplate(SkillController& skill) {
    const ui::Element face = kit::Card(ui::Stack({
        ui::Column({
            ui::Row({kit::CatalogIcon(skill.Icon, kit::MediumIcon),
                     kit::CatalogIcon(skill.Type, kit::SmallIcon).Bind(skill.TypeImage)})
                .Centered(),
            kit::Amount(kit::Icon("Sprites/Icon/damage"), skill.Damage).Centered(),
            kit::Amount(kit::Icon("Sprites/Icon/cooldown"), skill.Cooldown).Centered(),
        }),
        kit::Highlight().Bind(skill.ActivePanel).Named("ActivePanel"),
        ui::Element().Bind(skill.NormalPanel).Named("NormalPanel"),
        ui::Element().Bind(skill.DisabledPanel).Named("DisabledPanel"),
        kit::Board(kit::Number(skill.CooldownRemains))
            .At(ui::Center)
            .Bind(skill.InCooldownPanel)
            .Named("InCooldownPanel"),
    }));
    return kit::Tappable<ui::Toggle>(skill.Toggle, face).Width(kit::NarrowCard);
}

} // namespace client

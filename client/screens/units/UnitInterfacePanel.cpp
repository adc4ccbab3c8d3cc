/*
 * Fills the unit panel: portrait, stats, resistances, skills and a preview of the chosen skill.
 * LoadData stores the unit and refreshes everything from its current rank, and SetActiveSkill
 * changes the preview alone. The preview's picture is drawn by a shared MiniBattleView, which the
 * panel switches on and off together with itself. When the army changes, Reload takes the newer
 * unit configuration from the upgrade controls.
 */
#include "client/screens/units/UnitInterfacePanel.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/state/GameController.h"
#include "client/core/units/UnitTypeNames.h"
#include "client/screens/units/MiniBattleView.h"
#include "client/screens/units/UnitSkillToggle.h"
#include "client/screens/units/UnitUpgradeControls.h"
#include "rules/battle/BattleGridLayout.h"
#include "rules/battle/skills/DamageAreaBehaviours.h"

#include <fmt/core.h>

namespace client {

namespace {

/// The preview's grid: rows and columns, every cell usable.
constexpr int PreviewSide = 5;

} // namespace

// Has to run before the panel is enabled, because OnEnable uses the game controller without a
// test.
void UnitInterfacePanel::Initialize(GameController& gameController, MiniBattleView& miniBattleView) {
    _gameController = &gameController;
    _miniBattleView = miniBattleView;
    // The image is given the address of this member, so the picture it shows stays in place as
    // long as the panel does.
    _preview = miniBattleView.Picture();
    SkillPreview->SetSprite(&_preview);
}

void UnitInterfacePanel::OnCreate() {
    // A 5 × 5 layout with each cell set to 1. It is made once and serves every skill's preview.
    const BattleGridLayout::Rows everyCell(PreviewSide, std::vector<std::uint8_t>(PreviewSide, 1));
    _combatArea.Load(MakeRef<BattleGridLayout>(everyCell), GridSide::Player, 0);
}

void UnitInterfacePanel::OnEnable() {
    ListenWhileEnabled(_gameController->ArmyChanged, &UnitInterfacePanel::Reload);
    // The view's camera has to draw only while this panel shows its picture; OnDisable is the
    // other half.
    if (_miniBattleView) _miniBattleView->GetObject().SetActive(true);
}

void UnitInterfacePanel::OnDisable() {
    if (_miniBattleView) _miniBattleView->GetObject().SetActive(false);
}

// Null for a unit without a prototype or a level without data, so callers have to test it. It
// reads _unit, which must be set first.
const UnitUpgradeData* UnitInterfacePanel::CurrentRank() const {
    return _unit.Prototype ? _unit.Prototype->GetUpgradeData(_unit.Config.Level).get() : nullptr;
}

void UnitInterfacePanel::LoadData(const UnitFullInformation& unit, bool isPlayerControllable, bool canDoActions) {
    // Stored before anything else, since both LoadSkillPreview and CurrentRank work from it.
    _unit = unit;
    _isPlayerControllable = isPlayerControllable;
    _canDoActions = canDoActions;
    _activeSkill = 0;
    LoadSkillPreview(0);

    // Without a prototype the unit's internal name serves as the key.
    TitleLocalized->SetReferenceKey(unit.Prototype ? unit.Prototype->name.Text() : unit.InternalName);
    const Sprite* portrait = unit.Prototype ? ResourceManager::LoadUnitIcon(unit.Prototype->icon) : nullptr;
    Image->SetSprite(portrait);
    Image->SetActive(portrait != nullptr);
    Rank->SetNumber(unit.Config.Level);

    Upgrade->LoadUpgradeStatus(unit, isPlayerControllable, canDoActions);

    const UnitUpgradeData* rank = CurrentRank();
    HP->SetNumber(rank ? rank->stats.hp : 0);
    Agility->SetNumber(rank ? rank->stats.agility : 0);
    Cover->SetNumber(rank ? rank->stats.cover : 0);
    // The parent is switched off, so the armour's whole entry is hidden, whatever the unit.
    Armor->GetObject().Parent()->SetActive(false);

    bool hasResists = false;
    for (const auto& resist : Resists) {
        // A missing rank or resistance table counts as 0, and 0 hides the entry. A value of 25
        // reads "25%", and a negative one is shown too: -10 reads "-10%".
        const int value = rank && rank->stats.resist ? rank->stats.resist.Get(resist.DamageType) : 0;
        if (value != 0) resist.Count->SetText(fmt::format("{}%", value));
        resist.Count->GetObject().Parent()->SetActive(value != 0);
        hasResists = hasResists || value != 0;
    }
    // The divider stays as long as one resistance is shown.
    ResistsDivider->SetActive(hasResists);

    const auto skills = rank ? rank->skills : List<Ref<const SkillPrototype>>();
    const bool hasSkills = skills && !skills->empty();
    if (hasSkills) {
        auto provider = std::make_shared<UnitSkillDataProvider>(*this, skills);
        // Counted before the call, because the provider is moved into it and the order in which
        // arguments are evaluated is not fixed.
        const int count = provider->Count();
        SkillsScrollRect->Refill(std::move(provider), count);
    }
    // Without skills the list is not refilled, but the panel around it is hidden.
    SkillsInformationPanel->SetActive(hasSkills);
}

void UnitInterfacePanel::SetActiveSkill(int index) {
    _activeSkill = index;
    LoadSkillPreview(index);
}

void UnitInterfacePanel::LoadSkillPreview(int index) {
    const UnitUpgradeData* rank = CurrentRank();
    // Without a rank this is a temporary list, which the const reference keeps alive to the end of
    // the method.
    const auto& skills = rank ? rank->skills : List<Ref<const SkillPrototype>>();
    // With three skills the indices 0 to 2 pass; a missing list, an index outside it or a null
    // entry hides the title and ends here.
    if (!skills || index < 0 || index >= std::ssize(*skills) || !(*skills)[index]) {
        SkillPreviewTitleLocalized->SetActive(false);
        return;
    }

    const SkillPrototype& skill = *(*skills)[index];
    SkillPreviewTitleLocalized->SetActive(true);
    SkillPreviewTitleLocalized->SetReferenceKey(skill.name);
    SkillPreviewDamage->SetText(fmt::format("{}-{}", skill.minDamage, skill.maxDamage));
    SkillPreviewAccuracy->SetNumber(skill.accuracy);
    SkillPreviewCritical->SetText(fmt::format("{}%", skill.criticalRate));
    SkillPreviewCooldown->SetNumber(skill.cooldown);
    SkillPreviewDamageType->LoadImageSync(ResourceManager::LocateSkillTypeIcon(DamageTypeName(skill.type)));
    // The figures above do not need the view, so they are filled in even when it is gone.
    if (!_miniBattleView) return;
    // The area is the same object each time, so the view lays its tiles once and keeps them from
    // skill to skill.
    _miniBattleView->Load(_combatArea);
    Vector2i target;
    if (const auto* cells = dynamic_cast<const RelativeCellsDamageAreaBehaviour*>(skill.DamageAreaBehaviour.get())) {
        // A range without minX and with a maxY of 4 gives {0, 3}. SkillPreviewGrid::Show finds its
        // target by the same rule, so a change to one belongs in both.
        target = {cells->Range.minX.value_or(0), cells->Range.maxY ? *cells->Range.maxY - 1 : 0};
    }
    _miniBattleView->AttackMarker->Show({0, 0}, *_miniBattleView->BattleGrid, target, (*skills)[index]);
}

void UnitInterfacePanel::Reload() {
    // Remembered before the configuration is replaced below, or there would be nothing to compare
    // the new rank with.
    const int shownRank = _unit.Config.Level;
    Upgrade->Reload();
    // Only the configuration is taken over, after the controls have reloaded; the prototype stays
    // the same.
    _unit.Config = Upgrade->Unit().Config;
    // A collected promotion brings the stats and skills of the new rank, not only its experience bar.
    if (_isPlayerControllable && _unit.Config.Level != shownRank) LoadData(_unit, _isPlayerControllable, _canDoActions);
}

} // namespace client

/*
 * Connects the unit's skill list to its screen: the provider fills a row with a skill and its
 * index, and a row switched on hands that index back to the screen.
 */
#include "client/screens/units/UnitSkillToggle.h"

#include "client/core/assets/ResourceManager.h"
#include "client/screens/units/UnitInterfacePanel.h"

namespace client {

void UnitSkillToggle::OnCreate() {
    Listen(Toggle->ValueChanged, &UnitSkillToggle::OnToggle);
    Toggle->SetIsOnWithoutNotify(false);
}

void UnitSkillToggle::LoadData(UnitInterfacePanel& screen, const SkillPrototype& skill, int index) {
    _screen = screen;
    _index = index;
    Toggle->SetGroup(screen.ToggleGroup);
    // Set silently, because filling a row is not a choice by the player and must not call
    // SetActiveSkill.
    Toggle->SetIsOnWithoutNotify(screen.ActiveSkill() == index);
    Image->LoadImageSync(ResourceManager::LocateSkillIcon(skill.icon));
}

void UnitSkillToggle::OnToggle(bool isOn) {
    // Switching off is ignored: the choice is made by the toggle that goes on.
    if (!isOn) return;

    SelectedSkillChanged.Raise(_index);
    if (_screen) _screen->SetActiveSkill(_index);
}

void UnitSkillDataProvider::FillRow(Object& row, int index) {
    if (index < Count() && _screen) row.Require<UnitSkillToggle>().LoadData(*_screen, *(*_skills)[index], index);
}

} // namespace client

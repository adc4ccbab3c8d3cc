#pragma once

#include "client/core/widgets/CatalogImage.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/lists/ScrollList.h"
#include "rules/battle/skills/SkillPrototype.h"

namespace client {

class UnitInterfacePanel;

/// One skill of the unit's screen; switched on, it is previewed.
class UnitSkillToggle final : public Component {
public:
    Handle<ui::Toggle> Toggle;
    Handle<CatalogImage> Image;

    Event<int> SelectedSkillChanged;

    /// The index is the skill's place in the unit's list.
    void LoadData(UnitInterfacePanel& screen, const SkillPrototype& skill, int index);

protected:
    void OnCreate() override;

private:
    void OnToggle(bool isOn);

    Handle<UnitInterfacePanel> _screen;
    int _index = 0;
};

/// The rows of the unit's skill list.
class UnitSkillDataProvider final : public ui::IItemSource {
public:
    UnitSkillDataProvider(UnitInterfacePanel& screen, List<Ref<const SkillPrototype>> skills)
        : _screen(screen), _skills(std::move(skills)) {}

    int Count() const { return static_cast<int>(_skills.OrEmpty().size()); }
    void FillRow(Object& row, int index) override;

private:
    Handle<UnitInterfacePanel> _screen;
    List<Ref<const SkillPrototype>> _skills;
};

} // namespace client

/*
 * Fills one card of the army list from a unit, showing how many are in the filtered state, and
 * opens the unit's screen on a click.
 */
#include "client/screens/army/ArmyUnitItem.h"

#include "client/core/assets/ResourceManager.h"
#include "client/screens/UIManagerModalExtensions.h"
#include "client/screens/units/UnitUpgradeControls.h"

#include <fmt/core.h>

namespace client {

namespace {

int CountIn(const UnitConfig& config, UnitState state) {
    switch (state) {
    case UnitState::Active: return config.AliveCount;
    case UnitState::InRecovery: return config.HealingCount;
    case UnitState::Dead: return config.DeadCount;
    }
    return 0;
}

} // namespace

void ArmyUnitItem::Load(const UnitFullInformation& unit, UnitState activeFilter) {
    const int count = CountIn(unit.Config, activeFilter);
    const bool isHero = unit.Prototype && unit.Prototype->type == UnitType::Hero;
    // Three units in the state give "x3". A hero gets an empty text, and a count of zero also
    // hides the label.
    Count->SetText(count > 0 && !isHero ? fmt::format("x{}", count) : "");
    Count->SetActive(count > 0);

    TitleLocalized->SetReferenceKey(unit.Prototype ? unit.Prototype->name.Text() : unit.InternalName);
    const Sprite* icon = unit.Prototype ? ResourceManager::LoadUnitIcon(unit.Prototype->icon) : nullptr;
    Image->SetSprite(icon);
    // Without a prototype there is no icon, and a reused row must not show an empty image.
    Image->SetActive(icon != nullptr);
    Rank->SetNumber(unit.Config.Level);

    Upgrade->LoadUpgradeStatus(unit, true, true);
}

void ArmyUnitItem::OnClick() {
    // Upgrade supplies the unit, so Load has to have run first.
    if (_uiManager) OpenUnitInterfacePanel(*_uiManager, Upgrade->Unit(), true);
}

void ArmyUnitsProvider::FillRow(Object& row, int index) {
    // An index past the end leaves the row as it is.
    if (index < Count()) row.Require<ArmyUnitItem>().Load(_units[index], _state);
}

} // namespace client

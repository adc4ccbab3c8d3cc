#pragma once

#include "client/core/modal/UIManagerBase.h"
#include "client/core/units/UnitFullInformation.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "engine/ui/lists/ScrollList.h"

namespace client {

class UnitUpgradeControls;

/// One unit type of the army: how many are in the chosen state, its rank and its rank upgrade. A tap shows the
/// unit's own screen.
class ArmyUnitItem final : public Component {
public:
    Handle<ui::Button> Button;
    Handle<ui::LocalizedText> TitleLocalized;
    Handle<ui::Text> Count;
    Handle<ui::Image> Image;
    Handle<ui::Text> Rank;
    Handle<UnitUpgradeControls> Upgrade;

    void Initialize(UIManagerBase& uiManager) { _uiManager = uiManager; }

    void Load(const UnitFullInformation& unit, UnitState activeFilter);
    void OnClick();

protected:
    void OnCreate() override { Listen(Button->Clicked, &ArmyUnitItem::OnClick); }

private:
    Handle<UIManagerBase> _uiManager;
};

/// The rows of the army's list.
class ArmyUnitsProvider final : public ui::IItemSource {
public:
    ArmyUnitsProvider(std::vector<UnitFullInformation> units, UnitState state)
        : _units(std::move(units)), _state(state) {}

    int Count() const { return static_cast<int>(_units.size()); }
    void FillRow(Object& row, int index) override;

private:
    std::vector<UnitFullInformation> _units;
    UnitState _state;
};

} // namespace client

#pragma once

#include "client/screens/army/ArmyToggles.h"
#include "engine/injection/Arguments.h"
#include "engine/ui/lists/ScrollList.h"

#include <map>

namespace client {

class GameController;

/// The player's army by state and by kind of unit, with the counts of each choice. The choices last between
/// openings.
class ArmyUnitPanel final : public Component {
public:
    Handle<ui::ScrollList> ScrollView;
    UnitTypeFilter UnitTypeFilter;
    UnitState ActiveUnitStateFilter = UnitState::Active;
    UnitFilter ActiveUnitFilter;
    std::vector<Handle<ArmyFilterToggle>> FilterToggles;
    std::vector<Handle<ArmyTypeToggle>> TypeToggles;

    /// The toggles are every one found under the screen, hidden ones included.
    void Initialize(GameController& gameController, InChildren<ArmyFilterToggle> filterToggles,
                    InChildren<ArmyTypeToggle> typeToggles);

    void Load();
    void ApplyUnitState(UnitState state);
    void ApplyUnitTypeFilter(UnitFilter filter);
    void RefreshUnitList();
    void RefreshFilterTogglesText();
    std::vector<UnitFullInformation> GetFilteredArmy(UnitState state, const UnitFilter& filter) const;

protected:
    void OnEnable() override;

private:
    std::vector<UnitFullInformation> WholeArmy() const;
    void ShowChosenState() const;
    void ShowChosenType() const;

    GameController* _gameController = nullptr;
};

} // namespace client

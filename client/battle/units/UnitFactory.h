#pragma once

#include "client/core/Namespaces.h"
#include "engine/base/Handle.h"
#include "engine/tasks/Task.h"
#include "rules/battle/CombatUnit.h"

namespace client {

class BattleGridView;
class BattleLevelManager;
class UnitView;

/// Makes the scene object of a unit in battle, on its grid.
class UnitFactory final : public Owner {
public:
    static constexpr const char* SortingLayerName = "Units";
    static constexpr const char* LayerName = "Units";

    explicit UnitFactory(BattleLevelManager& battleLevelManager) : _battleLevelManager(battleLevelManager) {}

    /// A failure to load the clip leaves the view on its grid.
    Task<Handle<UnitView>> CreateAsync(Ref<CombatUnit> combatUnit, BattleGridView& gridView);

private:
    Task<Handle<UnitView>> LoadFigure(Handle<UnitView> made);

    Handle<BattleLevelManager> _battleLevelManager;
};

} // namespace client

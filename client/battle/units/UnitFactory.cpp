/*
 * Puts a unit's view on its grid at once, then loads its figure in a task. `CreateAsync` fills in
 * `Level`, `GridView` and `State` first, because the loading steps in the view read them.
 */
#include "client/battle/units/UnitFactory.h"

#include "client/battle/driver/BattleLevelManager.h"
#include "client/battle/grid/BattleGridView.h"
#include "client/battle/units/UnitView.h"
#include "engine/drawing/Sorting.h"

namespace client {

Task<Handle<UnitView>> UnitFactory::CreateAsync(Ref<CombatUnit> combatUnit, BattleGridView& gridView) {
    Object& object = gridView.GetObject().CreateChild(combatUnit->PrototypeName);
    object.SetPosition(gridView.GridPointToWorldPoint(combatUnit->Position()));
    UnitView& view = object.Add<UnitView>();
    view.Level = _battleLevelManager;
    view.GridView = gridView;
    view.State = combatUnit;
    gridView.AddUnit(view);
    object.SetLayerRecursively(Layer(LayerName));
    return LoadFigure(view);
}

Task<Handle<UnitView>> UnitFactory::LoadFigure(Handle<UnitView> made) {
    co_await made->ReloadMainAnimation();
    // The unit may be destroyed during the wait, so the handle is tested again before the
    // remaining parts are built.
    if (!made) co_return nullptr;
    made->ReloadDeathAnimation();
    auto& group = made->GetObject().Add<SortingGroup>();
    group.SetSortingLayer(SortingLayer(SortingLayerName));
    made->ReloadBars();
    co_return made;
}

} // namespace client

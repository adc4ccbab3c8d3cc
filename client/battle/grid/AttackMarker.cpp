/*
 * Shows where the selected skill would land and turns drags and taps into a target. Show stores
 * the skill, source and grid, then Redraw returns the old cells to the pool, places the marker and
 * spawns one cell per damage area. A drag into another cell of the layout redraws everything, and
 * a tap raises Click if the skill can reach the marker's cell. Initialize must come before the
 * first Show, because Redraw takes its cells from that pool.
 */
#include "client/battle/grid/AttackMarker.h"

#include "client/battle/grid/BattleGridView.h"
#include "engine/drawing/Camera.h"
#include "rules/battle/skills/DamageAreaBehaviours.h"

namespace client {

void AttackMarker::Initialize(BattleCell::Pool& cells) {
    _cells = &cells;
    _usedCells.reserve(BattleCell::PoolSize);
}

void AttackMarker::Show(Vector2i sourcePos, BattleGridView& targetGridView, std::optional<Vector2i> targetPos,
                        Ref<const SkillPrototype> selectedSkill) {
    _selectedSkill = std::move(selectedSkill);
    _sourcePos = sourcePos;
    GetObject().SetActive(true);
    // Redraw reads both the grid and the skill, so they are set before it runs.
    GridView = targetGridView;
    Redraw(targetPos);
}

void AttackMarker::SetGridPosition(Vector2i position) {
    GetObject().SetLocalPosition(GridView->GetObject().LocalPosition() + GridView->GridPointToLocal(position) +
                                 Vec3(0, 0, -100));
    _gridPosition = position;
    CheckPosition(position);
}

void AttackMarker::CheckPosition(Vector2i position) {
    // Reach is judged once for the marker's cell and colours all its cells alike, while each cell
    // is hidden by itself if it falls outside the layout.
    _canHitThere = _selectedSkill && _selectedSkill->DamageAreaBehaviour->CanReach(_sourcePos, position);
    const auto& layout = GridView->State->Layout();
    for (const auto& cell : _usedCells) {
        if (!cell) continue;
        cell->SetCanHitThere(_canHitThere);
        cell->GetObject().SetActive(layout && layout->IsGridPointInMap(position + cell->PositionOffset));
    }
}

void AttackMarker::Redraw(std::optional<Vector2i> targetPos) {
    for (const auto& cell : _usedCells) {
        if (cell) _cells->Despawn(*cell);
    }
    _usedCells.clear();

    const auto& behaviour = *_selectedSkill->DamageAreaBehaviour;
    _canMove = behaviour.HasExactTargetPoint();
    Vector2i markerCell;
    if (_canMove) {
        markerCell = targetPos.value_or(Vector2i{});
    } else if (_selectedSkill->IsPositive()) {
        markerCell = _sourcePos;
    }
    // Comes before the spawning, since each offset is measured from _gridPosition. With the marker
    // on (2, 1), an area at (3, 1) gets the offset (1, 0).
    SetGridPosition(markerCell);

    const Optional<Vector2i> target = targetPos ? Optional<Vector2i>(*targetPos) : Optional<Vector2i>();
    for (const auto& area : behaviour.GetDamageAreas(*GridView->State, target)) {
        BattleCell& cell = _cells->Spawn();
        cell.SetIsPositive(_selectedSkill->IsPositive());
        cell.PositionOffset = area.Position - _gridPosition;
        cell.GetObject().SetParent(GetObject());
        cell.GetObject().SetLocalPosition(GridView->GridPointToLocal(cell.PositionOffset));
        cell.GetObject().SetLayer(RenderLayer);
        _usedCells.emplace_back(cell);
    }
    // The call inside SetGridPosition ran while the list was empty, so the new cells get their
    // reach and visibility here.
    CheckPosition(_gridPosition);
}

void AttackMarker::OnDrag(PointerEventData& event) {
    if (!_canMove || !GridView) return;
    Camera* camera = Camera::Main();
    if (!camera) return;

    const Vec2 world = camera->ScreenToWorldPoint(event.Position);
    const Vector2i cell = GridView->WorldPointToGridPoint(Vec3(world, 0));
    if (cell != _gridPosition && GridView->State->Layout()->IsGridPointInMap(cell)) Redraw(cell);
}

void AttackMarker::OnPointerClick(PointerEventData& event) {
    // The release that ends a drag does not confirm the target.
    if (event.IsDragging || !_canHitThere) return;
    Click.Raise();
}

} // namespace client

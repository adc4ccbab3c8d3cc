#pragma once

#include "client/battle/grid/BattleCell.h"
#include "engine/input/Handlers.h"
#include "rules/battle/skills/SkillPrototype.h"

#include <optional>
#include <vector>

namespace client {

class BattleGridView;

/// The cells that the selected skill would hit. It follows drags from cell to cell while the skill has a target
/// cell, and a tap on it confirms the target.
class AttackMarker final : public Component, public IDragHandler, public IPointerClickHandler {
public:
    Handle<BattleGridView> GridView;
    /// Given to every cell.
    Layer RenderLayer;

    /// Raised when the player confirms the target.
    Event<> Click;

    void Initialize(BattleCell::Pool& cells);

    void Show(Vector2i sourcePos, BattleGridView& targetGridView, std::optional<Vector2i> targetPos,
              Ref<const SkillPrototype> selectedSkill);
    void Hide() { GetObject().SetActive(false); }

    Vector2i GridPosition() const { return _gridPosition; }
    void SetGridPosition(Vector2i position);
    bool CanHitThere() const { return _canHitThere; }

    const std::vector<Handle<BattleCell>>& UsedCells() const { return _usedCells; }

    void OnClick() { Click.Raise(); }

    void OnDrag(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

private:
    void CheckPosition(Vector2i position);
    void Redraw(std::optional<Vector2i> targetPos);

    BattleCell::Pool* _cells = nullptr;
    std::vector<Handle<BattleCell>> _usedCells;
    Ref<const SkillPrototype> _selectedSkill;
    Vector2i _sourcePos;
    Vector2i _gridPosition;
    bool _canHitThere = false;
    bool _canMove = false;
};

} // namespace client

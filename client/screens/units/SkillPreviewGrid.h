#pragma once

#include "client/core/Namespaces.h"
#include "engine/ui/graphics/Image.h"
#include "rules/battle/CombatArea.h"
#include "rules/battle/skills/SkillPrototype.h"

namespace client {

/// A small grid of cells that shows which of them a skill hits, from the front cell of its own side.
class SkillPreviewGrid final : public Component {
public:
    static constexpr int Side = 5;

    /// Row by row, from the front.
    std::vector<Handle<ui::Image>> Cells;

    /// Empty while nothing is shown.
    const std::vector<Vector2i>& HitCells() const { return _hitCells; }
    Vector2i TargetCell() const { return _target; }

    void Show(const SkillPrototype& skill);

protected:
    void OnCreate() override;

private:
    CombatArea _area;
    std::vector<Vector2i> _hitCells;
    Vector2i _target;
};

} // namespace client

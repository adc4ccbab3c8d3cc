/*
 * Colours a 5 × 5 grid of images to show which cells a skill hits. The area is laid out once on
 * creation, and Show then works out a target, asks the skill's damage area for its cells and
 * paints the whole grid again.
 */
#include "client/screens/units/SkillPreviewGrid.h"

#include "client/core/kit/Theme.h"
#include "rules/battle/BattleGridLayout.h"
#include "rules/battle/skills/DamageAreaBehaviours.h"

namespace client {

void SkillPreviewGrid::OnCreate() {
    const BattleGridLayout::Rows everyCell(Side, std::vector<std::uint8_t>(Side, 1));
    _area.Load(MakeRef<BattleGridLayout>(everyCell), GridSide::Player, 0);
}

void SkillPreviewGrid::Show(const SkillPrototype& skill) {
    _target = {};
    if (const auto* cells = dynamic_cast<const RelativeCellsDamageAreaBehaviour*>(skill.DamageAreaBehaviour.get())) {
        // A minX of 1 and a maxY of 3 give the target {1, 2}; a missing bound gives 0.
        _target = {cells->Range.minX.value_or(0), cells->Range.maxY ? *cells->Range.maxY - 1 : 0};
    }

    _hitCells.clear();
    if (skill.DamageAreaBehaviour) {
        for (const auto& area : skill.DamageAreaBehaviour->GetDamageAreas(_area, _target)) {
            _hitCells.push_back(area.Position);
        }
    }

    const Color hit = skill.IsPositive() ? kit::colors::Green : kit::colors::Red;
    for (int y = 0; y < Side; ++y) {
        for (int x = 0; x < Side; ++x) {
            const bool isHit = std::ranges::find(_hitCells, Vector2i{x, y}) != _hitCells.end();
            // Cell {3, 2} is image 2 * 5 + 3 = 13. Cells must hold 25 images, or at() throws. A
            // hit outside the grid stays in the list but colours nothing.
            Cells.at(y * Side + x)->SetColor(isHit ? hit : kit::colors::White);
        }
    }
}

} // namespace client

/*
 * Turns rows of flags into grid shapes and answers whether a point or a rectangle lies on usable
 * cells. Outside coordinates count x from the middle column, while the rows are indexed from 0, so
 * every lookup first shifts x by half the column count.
 */
#include "rules/battle/BattleGridLayout.h"

namespace EVCommon {

BattleGridLayout::BattleGridLayout(Rows layout) : _layout(std::move(layout)) {
    for (int row = 0; row < MaxY(); ++row) {
        for (int column = 0; column < Columns(); ++column) {
            // With five columns, column 0 becomes x -2 and column 4 becomes x 2. A row shorter
            // than the first makes at() throw.
            if (_layout[row].at(column) == 1) _cells.push_back({column - Columns() / 2, row});
        }
    }
}

bool BattleGridLayout::IsGridPointInMap(Vector2i point) const {
    const Vector2i slot = point + Vector2i{Columns() / 2, 0};
    return slot.IsWithinBounds({}, {Columns(), MaxY()}) && _layout[slot.y][slot.x] == 1;
}

bool BattleGridLayout::IsBoundsInMap(const Bounds2i& bounds) const {
    const Vector2i first = bounds.min() + Vector2i{Columns() / 2, 0};
    // Compares the size with the space left after the first cell; once this and the next check
    // pass, the loops can index without bounds checks.
    if (first.y < 0 || bounds.size.y > MaxY() - first.y) return false;
    if (first.x < 0 || bounds.size.x > Columns() - first.x) return false;

    for (int row = 0; row < bounds.size.y; ++row) {
        for (int column = 0; column < bounds.size.x; ++column) {
            if (_layout[first.y + row][first.x + column] != 1) return false;
        }
    }
    return true;
}

BattleGridLayoutProvider::BattleGridLayoutProvider() {
    using enum EncounterPrototype::GridLayout;
    using Rows = BattleGridLayout::Rows;

    const Rows::value_type narrow{1, 1, 1};
    const Rows::value_type wide{1, 1, 1, 1, 1};
    const Rows::value_type trimmed{0, 1, 1, 1, 0};

    // The rows are listed from the front: layout_13 has two full rows and a trimmed one, 5 + 5 + 3
    // = 13 cells.
    _gridLayouts[preview] = MakeRef<BattleGridLayout>(Rows(5, wide));
    _gridLayouts[layout_9] = MakeRef<BattleGridLayout>(Rows(3, narrow));
    _gridLayouts[layout_13] = MakeRef<BattleGridLayout>(Rows{wide, wide, trimmed});
    _gridLayouts[layout_15] = MakeRef<BattleGridLayout>(Rows(3, wide));
}

Ref<const BattleGridLayout> BattleGridLayoutProvider::Get(EncounterPrototype::GridLayout key) const {
    if (auto layout = _gridLayouts.Get(key)) return layout;
    // Callers get an empty layout instead of null, so they can query it without a check.
    return MakeRef<BattleGridLayout>();
}

} // namespace EVCommon

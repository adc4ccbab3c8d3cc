#pragma once

#include "rules/config/EncounterPrototype.h"
#include "rules/grid/Bounds2i.h"

namespace EVCommon {

/// The shape of one side's grid. A cell's y is its row, 0 in front; its x counts from the middle column.
class BattleGridLayout {
public:
    using Rows = std::vector<std::vector<std::uint8_t>>;

    /// Front row first, all of one length; 1 marks a usable cell.
    explicit BattleGridLayout(Rows layout = {});

    /// The number of rows.
    int MaxY() const { return static_cast<int>(_layout.size()); }

    bool IsGridPointInMap(Vector2i point) const;
    bool IsBoundsInMap(const Bounds2i& bounds) const;

    /// The usable cells, front row first and left to right.
    auto begin() const { return _cells.begin(); }
    auto end() const { return _cells.end(); }

private:
    int Columns() const { return _layout.empty() ? 0 : static_cast<int>(_layout.front().size()); }

    Rows _layout;
    std::vector<Vector2i> _cells;
};

class BattleGridLayoutProvider {
public:
    BattleGridLayoutProvider();

    /// A key without a shape gives a layout without cells.
    Ref<const BattleGridLayout> Get(EncounterPrototype::GridLayout key) const;

private:
    OrderedMap<EncounterPrototype::GridLayout, Ref<const BattleGridLayout>> _gridLayouts;
};

} // namespace EVCommon

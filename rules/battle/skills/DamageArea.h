#pragma once

#include "rules/grid/Vector2i.h"

#include <span>

namespace EVCommon {

/// One cell that a skill hits.
struct DamageArea {
    /// Of the damage roll; 0 or less leaves the roll as it is.
    int DamagePercent = 100;
    /// In a configuration an offset from the target; in a computed list a cell of the grid.
    Vector2i Position;
    /// Its place in the sequence of hits.
    int Order = 0;

    static bool OrderComparer(const DamageArea& a, const DamageArea& b) { return a.Order < b.Order; }
};

/// Sorts by `Order`. Which cell gets which roll depends on how ties fall, so this is the server's sort step for step:
/// no other will do, stable or not.
void SortDamageAreas(std::span<DamageArea> areas);

} // namespace EVCommon

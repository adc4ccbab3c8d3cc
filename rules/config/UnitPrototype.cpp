/*
 * Maps ranks to experience thresholds and back, reading both from `Upgrades`, where rank 1 has
 * index 0.
 */
#include "rules/config/UnitPrototype.h"

#include <algorithm>

namespace EVCommon {

Ref<const UnitUpgradeData> UnitPrototype::GetUpgradeData(int rank) const {
    if (rank < 1 || rank > std::ssize(Upgrades.OrEmpty())) return nullptr;
    return Upgrades[rank - 1];
}

Optional<int> UnitPrototype::GetExpForLevel(int rank) const {
    if (const auto data = GetUpgradeData(rank)) return data->ExpRequired;
    return {};
}

int UnitPrototype::GetMaxExpForLevel(int rank) const {
    // The next rank's threshold, or at the last rank its own.
    if (const auto next = GetExpForLevel(WrapAdd(rank, 1))) return *next;
    if (const auto own = GetExpForLevel(rank)) return *own;
    return GetExpLimit();
}

int UnitPrototype::GetExpLimit() const {
    return Upgrades ? Upgrades[Upgrades.size() - 1]->ExpRequired : 0;
}

int UnitPrototype::GetLevelFromExp(int exp) const {
    int reached = 0;
    for (const auto& data : Upgrades.OrEmpty()) {
        // Thresholds must ascend, as the count stops at the first one out of reach. With 0, 100
        // and 300, 150 experience gives rank 2.
        if (data->ExpRequired > exp) break;
        ++reached;
    }
    return std::max(reached, 1);
}

} // namespace EVCommon

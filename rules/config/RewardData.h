/*
 * Holds what a reward grants, with resources as ranges and units as plain amounts.
 */
#pragma once

#include "rules/base/Collections.h"

namespace EVCommon {

/// Both ends are included.
struct ResourceRange {
    int Min = 0;
    int Max = 0;
};

struct RewardData {
    int XP = 0;
    Map<std::string, ResourceRange> Resources;
    Amounts Units;
    String LootBox;
    List<String> Unlockables;
};

} // namespace EVCommon

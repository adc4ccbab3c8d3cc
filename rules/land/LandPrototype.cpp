/*
 * Collects the constructions whose upgrade timer is running, first builds included, in composition
 * order and without copying them.
 */
#include "rules/land/LandPrototype.h"

namespace EVCommon {

std::vector<Ref<LandCompositionItem>> LandPrototype::GetBuildingsUnderConstruction() const {
    std::vector<Ref<LandCompositionItem>> items;
    for (const auto& item : composition.OrEmpty()) {
        if (item->IsUnderConstruction()) items.push_back(item);
    }
    return items;
}

} // namespace EVCommon

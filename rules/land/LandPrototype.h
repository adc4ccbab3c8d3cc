#pragma once

#include "rules/land/LandItems.h"

namespace EVCommon {

/// A land, as configured or as held in a profile. A copy has lists of its own but shares the constructions.
struct LandPrototype {
    String name;
    List<Ref<LandCompositionItem>> composition;
    List<LandEncounterItem> encounters;
    List<LandDungeonItem> dungeons;
    List<LandZoneBlockerItem> ZoneBlockers;

    std::vector<Ref<LandCompositionItem>> GetBuildingsUnderConstruction() const;
};

struct DungeonPrototype : LandPrototype {
    String icon;
    String title;
    String description;
};

} // namespace EVCommon

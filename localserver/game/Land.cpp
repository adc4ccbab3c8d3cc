/*
 * Gathers the checks and lookups on a player's land that the request handlers and the creation of
 * profiles share. The level data of a construction is found in one place, from its type and active
 * level, and serves the working check, the storage limits and the start of producers. The Require
 * functions throw, while the Find functions return null and leave the refusal to their caller.
 */
#include "localserver/game/Land.h"

#include <algorithm>

namespace localserver {
namespace {

// Null when the type has no prototype or no level is active. It does not look at
// IsUnderConstruction, so a caller to whom that matters tests it separately.
Ref<const ConstructionUpgradeData> ActiveLevelOf(const LandCompositionItem& item, const IConfigProvider& config) {
    const auto prototype = config.ConstructionPrototypes().Get(item.type);
    const int level = item.CurrentActiveLevel().value_or(0);
    return prototype && level > 0 ? prototype->GetUpgradeData(level) : nullptr;
}

} // namespace

void RequireAtHome(const Visit& visit, NetworkException code) {
    Require(visit.Profile.CurrentLandId == visit.Profile.Id, "The player is on another land", code);
}

LandCompositionItem& RequireConstruction(Visit& visit, Guid id) {
    RequireAtHome(visit, NetworkException::ConstructionNotExist);

    const auto& items = visit.Profile.Land->composition;
    const auto item = std::ranges::find(items, id, &LandCompositionItem::id);
    Require(item != items.end(), "There is no such construction", NetworkException::ConstructionNotExist);
    return **item;
}

const ConstructionUpgradeData& RequireWorkingLevel(const Visit& visit, const LandCompositionItem& item) {
    const auto level = ActiveLevelOf(item, visit.Config);
    Require(level && !item.IsUnderConstruction(), "The construction is not at work");
    return *level;
}

void UpdateResourceLimits(Player& player, const IConfigProvider& config) {
    auto& limits = player.resourceLimits.OrCreate();
    // The entries are set to zero and not erased, because a delta reports entries that exist now
    // and would miss a vanished one. Two storages of 500 and 300 then add up to 800.
    for (auto& [resource, limit] : limits) limit = 0;

    for (const auto& item : player.Land->composition) {
        const auto level = ActiveLevelOf(*item, config);
        if (!level) continue;
        for (const auto& [resource, room] : level->Storage.OrEmpty()) limits[resource] += room;
    }
}

void StartProducers(LandPrototype& land, const IConfigProvider& config, Timestamp at) {
    for (const auto& item : land.composition.OrEmpty()) {
        const auto level = ActiveLevelOf(*item, config);
        // A producer that already runs keeps its start time, as a new one would discard the hours
        // not yet collected.
        if (level && level->Producer && !item->producer) item->producer = MakeRef<ProducerConfig>({at});
    }
}

Ref<const GlobalProducerPrototype> FindGlobalProducer(const Visit& visit, Guid id) {
    for (const auto& producer : visit.Config.GlobalMap->Producers.OrEmpty()) {
        if (producer->Id == id && producer->IsAvailable(visit)) return producer;
    }
    return nullptr;
}

Ref<const DungeonPrototype> FindDungeon(const Visit& visit, Guid id) {
    for (const LandDungeonItem& entrance : visit.Profile.Land->dungeons.OrEmpty()) {
        if (entrance.id == id) return visit.Config.Dungeons.Get(entrance.type);
    }
    return nullptr;
}

} // namespace localserver

#pragma once

#include "localserver/game/Visit.h"
#include "rules/config/ConstructionPrototype.h"
#include "rules/config/GlobalMapComposition.h"

namespace localserver {

/// The client applies a change to whichever land it shows, so a land is changed only while its owner is there.
void RequireAtHome(const Visit& visit, NetworkException code = NetworkException::Unknown);

/// One of the player's own; refuses otherwise.
LandCompositionItem& RequireConstruction(Visit& visit, Guid id);

/// The data of the construction's level; refuses while it is being built or upgraded.
const ConstructionUpgradeData& RequireWorkingLevel(const Visit& visit, const LandCompositionItem& item);

/// Sets the limits to the storage of the constructions that work.
void UpdateResourceLimits(Player& player, const IConfigProvider& config);

/// Starts, at that time, each producer of the land that has not started yet.
void StartProducers(LandPrototype& land, const IConfigProvider& config, Timestamp at);

/// The producer of the world map with that id, if the player may use it.
Ref<const GlobalProducerPrototype> FindGlobalProducer(const Visit& visit, Guid id);

/// The dungeon behind the player's entrance with that id.
Ref<const DungeonPrototype> FindDungeon(const Visit& visit, Guid id);

} // namespace localserver

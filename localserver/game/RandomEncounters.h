#pragma once

#include "localserver/game/Visit.h"

namespace localserver {

/// Spawns the random encounters that are due and removes those that were ignored too long.
void TendRandomEncounters(Visit& visit);

/// Removes a random encounter, if the id is one's, and starts its group's wait for the next.
void RemoveRandomEncounter(Visit& visit, Guid id);

} // namespace localserver

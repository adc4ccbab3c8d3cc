#pragma once

#include "localserver/game/Visit.h"
#include "rules/quests/QuestTasks.h"

namespace localserver {

/// Counts something that the player has just done towards the quests held. It is described as the task that asks for
/// it.
void CountTowardsQuests(Visit& visit, const AbstractQuestTask& deed);

/// Completes one quest or hands out those that are due; false when there was nothing of either to do.
bool AdvanceQuests(Visit& visit);

/// The encounters of the tasks that are still open.
std::vector<LandEncounterItem> QuestEncounters(const Visit& visit);

} // namespace localserver

#pragma once

#include "client/core/Namespaces.h"
#include "engine/tasks/Task.h"
#include "rules/quests/QuestTasks.h"

namespace client {

class GameController;

/// Takes the player to where the task is done: to the land or the world map, and there to the building, the
/// encounter or the build menu. It outlives the screen that began it, and the scene too; only the game controller's
/// end stops it.
Task<> GoToTask(Ref<const AbstractQuestTask> task, GameController* gameController, CancellationToken token);

} // namespace client

/*
 * Moves the player's quests on, from counting progress to rewards and follow-up quests. Deeds are
 * counted when a handler reports them, while building tasks are measured against the land on each
 * call of AdvanceQuests. Visit::Commit repeats that call until it returns false, because a reward
 * or a new quest may make another one due. The counts live in the profile and the ids of completed
 * quests in the account.
 */
#include "localserver/game/Quests.h"

#include "rules/quests/QuestPrototype.h"

#include <algorithm>

namespace localserver {
namespace {

/// A saved quest whose prototype has left the configuration has none.
std::vector<Ref<const AbstractQuestTask>> TasksOf(const Visit& visit, const QuestStatus& quest) {
    // A quest without a prototype has no tasks and therefore no open ones, so CompleteOneQuest
    // removes it without a reward.
    const auto prototype = visit.Config.Quests.Get(quest.QuestId);
    return prototype ? prototype->Tasks.OrEmpty() : std::vector<Ref<const AbstractQuestTask>>();
}

// A construction with no active level counts as level 0. For levels 3, 2 and 0, asking for level 2
// gives 2.
int CountStanding(const Player& player, const String& type, int level) {
    return static_cast<int>(std::ranges::count_if(player.Land->composition, [&](const auto& item) {
        return item->type == type && item->CurrentActiveLevel().value_or(0) >= level;
    }));
}

/// Building tasks count what stands, so that building ahead of a quest cannot make it impossible.
int CountStanding(const Player& player, const AbstractQuestTask& task) {
    if (const auto* build = dynamic_cast<const ConstructionCompletedQuestTask*>(&task)) {
        return CountStanding(player, build->ConstructionId, 1);
    }
    if (const auto* upgrade = dynamic_cast<const ConstructionUpgradedQuestTask*>(&task)) {
        return CountStanding(player, upgrade->ConstructionId, upgrade->Level);
    }
    // Other tasks advance through CountTowardsQuests. Zero leaves their count alone, since
    // UpdateTasks does not lower one.
    return 0;
}

/// Raises each task's count to what `progressOf(task, count)` says, and tells the client of the quests that changed.
template <class ProgressOf>
void UpdateTasks(Visit& visit, ProgressOf progressOf) {
    // The index is the quest's place in the list, by which the messages to the client refer to it.
    for (int index = 0; QuestStatus & quest : visit.Profile.Quests) {
        bool hasChanged = false;
        for (int number = 0; const auto& task : TasksOf(visit, quest)) {
            const int count = quest.TaskValue.OrEmpty().Get(number);
            // Capped at what the task asks: with a count of 3 and a goal of 5, seven standing
            // buildings give 5. If two are left later, the count stays.
            const int progress = std::min(progressOf(*task, count), task->Count);
            if (progress > count) {
                quest.TaskValue.OrCreate()[number] = progress;
                hasChanged = true;
            }
            // Advances for unchanged tasks too, as the position in the prototype is the key of the
            // saved count.
            ++number;
        }
        if (hasChanged) visit.Send(QuestUpdateResponse{index, quest});
        ++index;
    }
}

std::vector<Ref<const AbstractQuestTask>> OpenTasksOf(const Visit& visit, const QuestStatus& quest) {
    std::vector<Ref<const AbstractQuestTask>> open;
    for (int number = 0; const auto& task : TasksOf(visit, quest)) {
        if (quest.TaskValue.OrEmpty().Get(number++) < task->Count) open.push_back(task);
    }
    return open;
}

// Completes at most one quest per call, since erasing it shifts the places of those behind it. The
// caller calls again for the next.
bool CompleteOneQuest(Visit& visit) {
    auto& quests = visit.Profile.Quests;
    const auto done =
        std::ranges::find_if(quests, [&](const auto& quest) { return OpenTasksOf(visit, quest).empty(); });
    if (done == quests.end()) return false;

    if (const auto prototype = visit.Config.Quests.Get(done->QuestId)) visit.Grant(prototype->Rewards);
    // Besides barring the quest from being given again, this opens its NextQuestIds to
    // GiveDueQuests. It must precede the erase, which invalidates the iterator.
    visit.Holder.CompletedQuests.insert(done->QuestId);
    visit.Send(QuestCompleteResponse{static_cast<int>(done - quests.begin())});
    quests->erase(done);
    return true;
}

bool GiveIfDue(Visit& visit, const std::string& questId) {
    auto& quests = visit.Profile.Quests;
    const bool isHeld = std::ranges::any_of(quests, [&](const auto& quest) { return quest.QuestId == questId; });
    const auto prototype = visit.Config.Quests.Get(questId);
    if (isHeld || visit.Holder.CompletedQuests.contains(questId)) return false;
    if (!prototype || !visit.Meets(prototype->Preconditions)) return false;

    const QuestStatus quest{.QuestId = questId, .TaskValue = Map<int, int>::Empty(), .IsActive = true};
    // The size before the insertion is the place the quest will take: with two quests held, it is
    // 2.
    visit.Send(QuestAcquireResponse{static_cast<int>(quests.size()), quest});
    quests.push_back(quest);
    return true;
}

bool GiveDueQuests(Visit& visit) {
    bool hasGiven = false;
    // The compound assignment does not short-circuit, so the remaining quests are still tried
    // after one has been given.
    for (const std::string& first : visit.Shared.Data.FirstQuests) hasGiven |= GiveIfDue(visit, first);

    for (const auto& [id, prototype] : visit.Config.Quests) {
        // Goes through successors of quests completed long ago as well, so one whose preconditions
        // were unmet at the time is given once they are met.
        if (!visit.Holder.CompletedQuests.contains(id)) continue;
        for (const String& next : prototype->NextQuestIds.OrEmpty()) hasGiven |= GiveIfDue(visit, next);
    }
    return hasGiven;
}

} // namespace

void CountTowardsQuests(Visit& visit, const AbstractQuestTask& deed) {
    // One deed advances every matching task of the quests held, each by one and no further than
    // its goal.
    UpdateTasks(visit, [&](const AbstractQuestTask& task, int count) { return task.Equals(deed) ? count + 1 : count; });
}

bool AdvanceQuests(Visit& visit) {
    UpdateTasks(visit, [&](const AbstractQuestTask& task, int) { return CountStanding(visit.Profile, task); });
    // Handing out waits until no quest is left to complete. The repetition ends because a quest
    // that is held or completed is not given again.
    return CompleteOneQuest(visit) || GiveDueQuests(visit);
}

std::vector<LandEncounterItem> QuestEncounters(const Visit& visit) {
    std::vector<LandEncounterItem> encounters;
    for (const QuestStatus& quest : visit.Profile.Quests) {
        for (const auto& task : OpenTasksOf(visit, quest)) {
            const auto* battle = dynamic_cast<const EncounterCompletedQuestTask*>(task.get());
            if (battle) encounters.push_back(battle->EncounterItem);
        }
    }
    return encounters;
}

} // namespace localserver

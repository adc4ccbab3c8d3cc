/*
 * Keeps the quest list in step with three server pushes and turns quest starts and finishes into
 * queued dialogs. Load points the list at the profile's own, so later pushes edit the profile
 * itself; until then an empty list stands in. Dialogs come from the config provider's prototypes,
 * whereas encounter tasks are looked up in the map given to LoadQuestPrototypes, which must be
 * filled before the encounter queries can find anything.
 */
#include "client/core/services/QuestManager.h"

namespace client {

namespace {

Ref<List<QuestStatus>> NoQuests() {
    return std::make_shared<List<QuestStatus>>(List<QuestStatus>::Empty());
}

} // namespace

QuestManager::QuestManager(INetworkManager& networkManager, const IConfigProvider& configProvider)
    : _configProvider(configProvider), _quests(NoQuests()) {
    _subscriptions += networkManager.On<QuestAcquireResponse>().Subscribe(this, &QuestManager::OnAcquire);
    _subscriptions += networkManager.On<QuestCompleteResponse>().Subscribe(this, &QuestManager::OnComplete);
    _subscriptions += networkManager.On<QuestUpdateResponse>().Subscribe(this, &QuestManager::OnUpdate);
}

void QuestManager::Load(const Ref<Player>& player) {
    if (player->Quests) {
        // Shares ownership with the player but points at its Quests field, so holding the list
        // keeps the whole profile alive and each edit shows in it.
        _quests = Ref<List<QuestStatus>>(player, &player->Quests);
    } else {
        // Emptied where it is, so that whoever holds the list sees it empty too.
        _quests->OrCreate().clear();
    }
    QuestsChanged.Raise();
}

Ref<const QuestPrototype> QuestManager::TryGetQuestPrototype(std::string_view questId) const {
    return _configProvider.QuestPrototypes().OrEmpty().Get(questId);
}

void QuestManager::EnqueueQuestDialogSequence(std::string_view questId, EDialogSequenceType dialogSequenceType) {
    const auto prototype = TryGetQuestPrototype(questId);
    if (!prototype) return;

    switch (dialogSequenceType) {
    case EDialogSequenceType::DialogOnStart: DialogSequences.push(prototype->DialogOnStart); break;
    case EDialogSequenceType::DialogOnFinish: DialogSequences.push(prototype->DialogOnFinish); break;
    default: throw std::out_of_range("dialogSequenceType");
    }
    DialogSequencesChanged.Raise();
}

std::vector<LandEncounterItem> QuestManager::GetQuestEncountersForMap(std::string_view map) const {
    std::vector<LandEncounterItem> encounters;
    for (const auto& quest : Quests()) {
        for (const auto& task : GetEncounterCompletedQuestTask(quest)) {
            if (task->Map.has_value() && task->Map.Text() == map) encounters.push_back(task->EncounterItem);
        }
    }
    return encounters;
}

std::vector<Ref<const EncounterCompletedQuestTask>>
QuestManager::GetEncounterCompletedQuestTask(const QuestStatus& quest) const {
    const auto prototype = _questPrototypes.OrEmpty().Get(quest.QuestId);
    if (!prototype) return {};

    std::vector<Ref<const EncounterCompletedQuestTask>> unfinished;
    for (int index = 0; const auto& task : prototype->Tasks.OrEmpty()) {
        // The index advances for every task, not only for encounter tasks, because progress is
        // matched to tasks by position. If only the second task is an encounter, its progress is
        // the value at index 1.
        const int progress = quest.TaskValue.OrEmpty().Get(index++);
        const auto encounterTask = std::dynamic_pointer_cast<const EncounterCompletedQuestTask>(task);
        // A task is finished once its progress reaches Count: with a Count of 3, progress 2 keeps
        // it and progress 3 drops it.
        if (encounterTask && progress < task->Count) unfinished.emplace_back(encounterTask);
    }
    return unfinished;
}

void QuestManager::OnAcquire(const QuestAcquireResponse& response) {
    // Inserted before any event, so that subscribers already find the quest in the list.
    _quests->Insert(response.Index, response.Status);
    QuestsChanged.Raise();
    QuestAcquired.Raise(response.Status);
    EnqueueQuestDialogSequence(response.Status.QuestId, EDialogSequenceType::DialogOnStart);
}

void QuestManager::OnComplete(const QuestCompleteResponse& response) {
    // A copy, because the id is read again after subscribers have run, and one that edits the list
    // could leave a reference dangling.
    const QuestStatus quest = Quests()[response.Index];
    QuestCompleted.Raise(quest);
    EnqueueQuestDialogSequence(quest.QuestId, EDialogSequenceType::DialogOnFinish);

    _quests->RemoveAt(response.Index);
    QuestsChanged.Raise();
}

void QuestManager::OnUpdate(const QuestUpdateResponse& response) {
    (*_quests)[response.Index] = response.Status;
    QuestsChanged.Raise();
}

} // namespace client

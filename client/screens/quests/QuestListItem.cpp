/*
 * Fills the rows of the quest list from the quest manager's quests. The provider hands a row its
 * quest status, and the row looks up the prototype, sets title and icon, and takes one task row
 * per task from a shared pool. Those task rows go back to the pool before the next load and when
 * the quest row is destroyed.
 */
#include "client/screens/quests/QuestListItem.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/services/QuestManager.h"

namespace client {

void QuestListItem::Initialize(QuestTaskItem::Pool& pool, QuestManager& questManager) {
    _pool = &pool;
    _questManager = &questManager;
    _tasks.reserve(1);
}

void QuestListItem::OnCreate() {
    // The id is read at the click, so a row that has been loaded again replays the quest it shows
    // now.
    Listen(ReplayQuestButton->Clicked, [this] {
        _questManager->EnqueueQuestDialogSequence(_questId, QuestManager::EDialogSequenceType::DialogOnStart);
    });
}

void QuestListItem::ReturnTasks() {
    for (const auto& task : _tasks) {
        if (task && _pool) _pool->Despawn(*task);
    }
    // Forgetting the rows keeps a later call from returning the same ones twice.
    _tasks.clear();
}

void QuestListItem::Load(const QuestStatus& status) {
    _questId = status.QuestId;
    // This comes before the prototype lookup, so that an unknown quest does not keep the tasks of
    // the quest shown before.
    ReturnTasks();

    const auto prototype = _questManager->TryGetQuestPrototype(status.QuestId);
    if (!prototype) {
        TitleLocalized->String.SetReference("ui", "ui.quests.unknown_quest");
        TitleLocalized->String.SetVariable("0", status.QuestId.Text());
        return;
    }

    TitleLocalized->String.SetReference("quests", prototype->Title);
    // The unknown-quest branch may have left an id in this variable when the row was last used.
    TitleLocalized->String.SetVariable("0", "");
    const Sprite* icon = prototype->Icon.empty() ? nullptr : ResourceManager::LoadQuestIcon(prototype->Icon);
    Icon->SetSprite(icon);
    Icon->SetActive(icon != nullptr);

    const auto& tasks = prototype->Tasks.OrEmpty();
    for (int i = 0; i < std::ssize(tasks); ++i) {
        // A status without task values counts as no progress, so its tasks start from 0.
        const int progress = status.TaskValue ? status.TaskValue.Get(i) : 0;
        QuestTaskItem& row = _pool->Spawn();
        row.GetObject().SetParent(*QuestTasksTransform);
        // Rows from the pool are put in task order by their index, whichever ones it hands out.
        row.GetObject().SetSiblingIndex(i);
        row.Load(tasks[i], progress);
        _tasks.emplace_back(row);
    }
}

int QuestDataProvider::Count() const {
    return static_cast<int>(_questManager->Quests().size());
}

void QuestDataProvider::FillRow(Object& row, int index) {
    auto* item = row.Get<QuestListItem>();
    if (item && index < Count()) item->Load(_questManager->Quests()[index]);
}

} // namespace client

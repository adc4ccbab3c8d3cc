#pragma once

#include "client/screens/quests/QuestTaskItem.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/lists/ScrollList.h"
#include "rules/quests/QuestStatus.h"

namespace client {

class QuestManager;

/// One quest with its tasks, and a button that plays its opening dialogue again.
class QuestListItem final : public Component {
public:
    Handle<ui::LocalizedText> TitleLocalized;
    Handle<ui::Image> Icon;
    Handle<Object> QuestTasksTransform;
    Handle<ui::Button> ReplayQuestButton;

    void Initialize(QuestTaskItem::Pool& pool, QuestManager& questManager);

    void Load(const QuestStatus& status);

protected:
    void OnCreate() override;
    void OnDestroy() override { ReturnTasks(); }

private:
    void ReturnTasks();

    std::string _questId;
    QuestTaskItem::Pool* _pool = nullptr;
    QuestManager* _questManager = nullptr;
    std::vector<Handle<QuestTaskItem>> _tasks;
};

/// The rows of the quest list: the quests as the quest manager has them now.
class QuestDataProvider final : public ui::IItemSource {
public:
    explicit QuestDataProvider(QuestManager& questManager) : _questManager(&questManager) {}

    int Count() const;
    void FillRow(Object& row, int index) override;

private:
    QuestManager* _questManager;
};

} // namespace client

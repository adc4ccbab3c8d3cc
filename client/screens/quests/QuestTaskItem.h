#pragma once

#include "client/core/widgets/CatalogImage.h"
#include "engine/injection/Pool.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "rules/quests/QuestTasks.h"

namespace client {

class GameController;
class UIManagerBase;

/// One task of a quest: what to do, how far it has come, and a button that leads to where it is done.
class QuestTaskItem final : public Component {
public:
    using Pool = engine::Pool<QuestTaskItem>;

    Handle<ui::LocalizedText> TitleLocalized;
    Handle<ui::Text> Count;
    Handle<CatalogImage> Icon;
    Handle<ui::Button> GoToButton;

    void Initialize(GameController& gameController, UIManagerBase& uiManager);

    void Load(Ref<const AbstractQuestTask> task, int currentStatus);
    void FillQuestTask(Ref<const AbstractQuestTask> task);

protected:
    void OnCreate() override { Listen(GoToButton->Clicked, &QuestTaskItem::OnGoTo); }

private:
    void OnGoTo();
    /// From the content at once; null shows none.
    void SetIcon(const Sprite* sprite);
    /// From the catalogue, in a later frame; an empty key shows none.
    void SetIconAsync(std::string key);

    Ref<const AbstractQuestTask> _task;
    GameController* _gameController = nullptr;
    Handle<UIManagerBase> _uiManager;
};

} // namespace client

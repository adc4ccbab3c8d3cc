#pragma once

#include "client/core/Namespaces.h"
#include "engine/ui/lists/ScrollList.h"

namespace client {

class QuestManager;
class QuestDataProvider;

/// The player's quests with their tasks. It follows the quests while it is open.
class QuestsInterface final : public Component {
public:
    Handle<ui::ScrollList> QuestsView;

    void Initialize(QuestManager& questManager, QuestDataProvider& dataProvider);

    void Load();

protected:
    void OnEnable() override;

private:
    QuestManager* _questManager = nullptr;
    QuestDataProvider* _dataProvider = nullptr;
};

} // namespace client

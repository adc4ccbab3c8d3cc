/*
 * Keeps the open quest list in step with the quest manager by filling it again from the shared
 * provider at each change.
 */
#include "client/screens/quests/QuestsInterface.h"

#include "client/core/services/QuestManager.h"
#include "client/screens/quests/QuestListItem.h"

namespace client {

namespace {

/// The list shares the scene's provider, which it does not own.
std::shared_ptr<ui::IItemSource> Borrowed(QuestDataProvider& provider) {
    // The owner is empty, so this pointer deletes nothing, and the provider has to outlive the
    // list's use of it.
    return {std::shared_ptr<void>(), &provider};
}

} // namespace

void QuestsInterface::Initialize(QuestManager& questManager, QuestDataProvider& dataProvider) {
    _questManager = &questManager;
    _dataProvider = &dataProvider;
}

void QuestsInterface::OnEnable() {
    // This subscribes without filling the list; the first filling takes a call to Load.
    ListenWhileEnabled(_questManager->QuestsChanged, &QuestsInterface::Load);
}

void QuestsInterface::Load() {
    QuestsView->Refill(Borrowed(*_dataProvider), _dataProvider->Count());
    QuestsView->RefreshRows();
}

} // namespace client

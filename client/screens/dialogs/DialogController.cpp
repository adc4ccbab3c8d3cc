/*
 * Steps through the queue of dialogue sequences, showing one fragment per click in a modal panel.
 * The queue belongs to the quest manager; this class keeps the position within its first sequence
 * and pops that sequence once it is played.
 */
#include "client/screens/dialogs/DialogController.h"

#include "client/battle/driver/BattleLevelManager.h"
#include "client/core/services/QuestManager.h"
#include "client/screens/dialogs/DialogInterface.h"

namespace client {

void DialogController::Initialize(UIManagerBase* uiManager, QuestManager& questManager, DialogInterface& panel,
                                  BattleLevelManager* battle) {
    // In a battle the handle stays empty, which turns off the listening and the start of playback
    // below.
    if (uiManager && !battle) _uiManager = *uiManager;
    _questManager = &questManager;
    _panel = panel;
    // Made for this controller, the panel waits hidden until there is something to say.
    if (!IsPanelOpen()) panel.GetObject().SetActive(false);
}

void DialogController::OnEnable() {
    if (!_uiManager) return;
    ListenWhileEnabled(_questManager->DialogSequencesChanged, &DialogController::OnQueueChanged);
    ListenWhileEnabled(_panel->OnClick, &DialogController::HandleNextFragment);
}

void DialogController::OnStart() {
    _position = -1;
    if (_uiManager) OnQueueChanged();
}

bool DialogController::IsPanelOpen() const {
    return _uiManager && _panel && _uiManager->IsModalOpen(_panel->GetObject());
}

void DialogController::OnQueueChanged() {
    // While the panel is open, new sequences wait for the player's clicks.
    if (!IsPanelOpen()) HandleNextFragment();
}

void DialogController::HandleNextFragment() {
    auto& queue = _questManager->DialogSequences;
    while (!queue.empty()) {
        ++_position;
        const auto& head = queue.front();
        // With two fragments the position goes 0, 1, then 2, which fails this test: the sequence
        // is popped and the next begins at 0. A null or empty sequence is dropped the same way.
        if (head && head->Fragments && _position < std::ssize(*head->Fragments)) {
            const auto& fragment = (*head->Fragments)[_position];
            if (fragment) _panel->LoadFragment(*fragment).Forget();
            if (IsPanelOpen()) return;

            _uiManager->CloseAllModals();
            _uiManager->OpenModal(_panel->GetObject());
            return;
        }
        queue.pop();
        _position = -1;
    }

    _position = -1;
    if (IsPanelOpen()) _uiManager->CloseModal(_panel->GetObject());
}

} // namespace client

#pragma once

#include "client/core/modal/UIManagerBase.h"

namespace client {

class BattleLevelManager;
class DialogInterface;
class QuestManager;

/// Plays the queued quest dialogues fragment by fragment, and closes the panel when none is left. A battle is left
/// alone: what is queued meanwhile plays on the land or the map afterwards.
class DialogController final : public Component {
public:
    /// A scene without a modal stack shows no dialogues.
    void Initialize(UIManagerBase* uiManager, QuestManager& questManager, DialogInterface& panel,
                    BattleLevelManager* battle);

    void HandleNextFragment();

    /// Of the fragment on show within the first sequence; −1 when none is.
    int Position() const { return _position; }

protected:
    void OnEnable() override;
    void OnStart() override;

private:
    void OnQueueChanged();
    bool IsPanelOpen() const;

    int _position = -1;
    Handle<UIManagerBase> _uiManager;
    Handle<DialogInterface> _panel;
    QuestManager* _questManager = nullptr;
};

} // namespace client

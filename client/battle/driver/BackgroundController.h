#pragma once

#include "client/core/Namespaces.h"
#include "engine/input/Handlers.h"
#include "engine/tasks/Progress.h"
#include "engine/tasks/Task.h"

namespace client {

class BattleLevelManager;

/// The battle's backdrop. Its rectangle bounds the camera, and a tap on it clears the selection.
class BackgroundController final : public Component, public IPointerClickHandler {
public:
    void Initialize(BattleLevelManager& battleLevelManager) { _battleLevelManager = battleLevelManager; }

    /// The encounter's background, "BattleBackground/" + path.
    Task<> Load(std::string path, ProgressCallback progress);
    /// All zero while there is nothing to show.
    Bounds GetBounds() const;

    void OnPointerClick(PointerEventData& event) override;

private:
    Handle<BattleLevelManager> _battleLevelManager;
    Handle<Object> _instance;
};

} // namespace client

#pragma once

#include "client/core/Namespaces.h"
#include "engine/ui/controls/Button.h"

namespace client {

class BattleLevelManager;
class UIManagerBase;

/// The developers' shortcuts through a battle: win it or lose it at once. Outside a battle there is nothing to win,
/// and losing only closes the screen.
class CheatsInterface final : public Component {
public:
    Handle<ui::Button> InstantVictoryButton;
    Handle<ui::Button> InstantDefeatButton;
    Handle<ui::Button> CloseButton;
    Handle<ui::Button> OverlayButton;

    /// The battle's driver only where there is a battle.
    void Initialize(UIManagerBase& uiManager, BattleLevelManager* battleLevelManager);

    void Close();
    void OnInstantVictory();
    void OnInstantDefeat();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    Handle<UIManagerBase> _uiManagerBase;
    Handle<BattleLevelManager> _battleLevelManager;
};

} // namespace client

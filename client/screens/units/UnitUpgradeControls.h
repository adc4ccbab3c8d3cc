#pragma once

#include "client/core/units/UnitFullInformation.h"
#include "client/core/widgets/ResourceCostComponent.h"
#include "client/core/widgets/SectionSlider.h"
#include "client/core/widgets/TimerSlider.h"
#include "engine/ui/controls/Button.h"
#include "rules/economy/GameLogic.h"

namespace client {

class GameController;
class INetworkManager;
class UIManagerBase;

/// A unit type's rank upgrade, as the army's rows and the unit's own screen show it: the experience bar while it
/// cannot be upgraded, the start button with the price when it can, the countdown while it runs and the collect
/// button when it is done.
class UnitUpgradeControls final : public Component {
public:
    Handle<SectionSlider> ExpBar;
    Handle<ui::Text> ExpBarText;
    Handle<TimerSlider> UpgradeSlider;
    Handle<ResourceCostComponent> UpgradeCost;
    Handle<ui::Button> StartUpgradeButton;
    Handle<ui::Button> CollectUpgradeButton;

    void Initialize(GameController& gameController, INetworkManager& networkManager, GameLogic& gameLogic,
                    UIManagerBase& uiManager);

    /// Without control of the unit nothing is shown; without `canDoActions` neither button is offered.
    void LoadUpgradeStatus(const UnitFullInformation& unit, bool isPlayerControllable, bool canDoActions);

    /// Reads the unit's holding from the profile again, and shows it.
    void Reload();

    const UnitFullInformation& Unit() const { return _unit; }

    Task<> OnStartUpgradeButtonClick();
    void OnCollectUpgradeButtonClick();

protected:
    void OnCreate() override;

private:
    /// Of the bars and buttons; null hides them all.
    void ShowOnly(Component* shown) const;
    Task<> ReloadAfterUpdateFinished(Timestamp finish);

    UnitFullInformation _unit;
    bool _isPlayerControllable = false;
    bool _canDoActions = false;

    GameController* _gameController = nullptr;
    INetworkManager* _networkManager = nullptr;
    GameLogic* _gameLogic = nullptr;
    Handle<UIManagerBase> _uiManager;
};

} // namespace client

/*
 * Declares the panel that offers actions on one building, together with the template that lays it
 * out and binds its public handles. After the template and Initialize, LoadData names the
 * building, and enabling the panel then subscribes to its changes.
 */
#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Component.h"
#include "engine/ui/Element.h"

namespace engine::ui {
class Button;
class Image;
class Text;
} // namespace engine::ui

namespace client {

class Construction;
class GameController;
class INetworkManager;
class LandLevelManager;
class SelectionTracker;
class UIManagerBase;

/// The buttons of the selected building: what its state and its owner allow.
class ConstructionInterfacePanel final : public Component {
public:
    Handle<ui::Button> SpeedUpButton;
    Handle<ui::Text> SpeedUpCost;
    Handle<ui::Button> TrainButton;
    Handle<ui::Button> HealButton;
    Handle<ui::Button> UpgradeButton;
    Handle<ui::Button> MoveButton;
    Handle<ui::Button> ChopButton;
    Handle<ui::Button> InfoButton;
    Handle<ui::Button> CollectButton;
    Handle<ui::Image> CollectButtonIcon;
    /// The row that holds the buttons.
    Handle<Object> Buttons;

    void Initialize(GameController& gameController, INetworkManager& networkManager, LandLevelManager& landLevelManager,
                    SelectionTracker& selectionTracker, UIManagerBase& uiManager);

    // Can be called again for the same building, and is whenever that building changes while the
    // panel is enabled.
    void LoadData(Construction& construction);

    /// Counts the speed-up's price down with the timer.
    void Update() override;

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnSpeedUp();
    void OnClickMove();
    void OnClickChop();

    // The services are borrowed, not owned, and are used without a null check, so they must be set
    // by Initialize and outlive the panel's use of them.
    GameController* _gameController = nullptr;
    INetworkManager* _networkManager = nullptr;
    LandLevelManager* _landLevelManager = nullptr;
    SelectionTracker* _selectionTracker = nullptr;
    UIManagerBase* _uiManager = nullptr;
    Handle<Construction> _construction;
};

ui::Element ConstructionInterfaceTemplate(ConstructionInterfacePanel& panel);

} // namespace client

/*
 * Declares the land's HUD component: public widget handles that `LandInterfaceTemplate` passes to
 * the kit's controls, and private pointers to the services that feed them.
 */
#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
class Text;
} // namespace engine::ui

namespace client {

class BadgeCounter;
class ChatStorage;
class GameController;
class IClientConfigProvider;
class INetworkManager;
class UIManagerBase;

/// The buttons over the land: the menus, the visits, the battles and the player's screens.
class LandInterfacePanel final : public Component {
public:
    // The handles have to be filled before `OnCreate`, which uses the buttons without checking
    // them.
    Handle<ui::Text> Level;
    Handle<ui::Button> BuildButton;
    Handle<BadgeCounter> BuildButtonCounter;
    Handle<BadgeCounter> ChatMessagesCounter;
    Handle<ui::Button> ArmyButton;
    Handle<ui::Button> LandButton;
    Handle<ui::Button> QuestButton;
    Handle<ui::Button> GuildsButton;
    Handle<ui::Button> MapButton;
    Handle<ui::Button> PreferencesButton;
    Handle<ui::Button> AttackButton;
    Handle<ui::Button> DefendersButton;
    Handle<ui::Button> ChatButton;
    // The whole row of resource counters, an `Object` so that it is shown or hidden at one go.
    Handle<Object> Resources;

    void Initialize(GameController& gameController, const IClientConfigProvider& configProvider,
                    UIManagerBase& uiManager, INetworkManager& networkManager, ChatStorage& chatStorage);

    /// Shows the buttons that suit the land being shown.
    void Load();

protected:
    void OnCreate() override;
    void OnEnable() override;

private:
    void OnBuildButtonClick();
    void OnLandButtonClick();
    void OnMapButtonClick();
    void OnAttackButtonClick();
    void OnDefendersButtonClick();
    void GameControllerOnPreconditionMaybeChanged();
    // Touches only the chat button, and only while the chat feature is on.
    void ApplyGuildRule(bool hasGuild);
    void UpdateLevel();

    // Not owned: the services have to outlive the panel, and stay null until `Initialize`.
    GameController* _gameController = nullptr;
    const IClientConfigProvider* _configProvider = nullptr;
    UIManagerBase* _uiManager = nullptr;
    INetworkManager* _networkManager = nullptr;
    ChatStorage* _chatStorage = nullptr;
};

} // namespace client

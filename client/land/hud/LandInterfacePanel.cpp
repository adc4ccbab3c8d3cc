/*
 * Drives the land's HUD: taps open menus, send a request or load a scene, and events from the
 * game, network and chat keep the widgets up to date. `Initialize` stores the services that
 * `OnCreate` uses unchecked, so it has to run first; `OnCreate` wires the listeners and hides the
 * panel, and `Load` picks the visible buttons for the current land. `Load` reads the land's owner
 * and defenders at the moment of the call, so another land needs another call.
 */
#include "client/land/hud/LandInterfacePanel.h"

#include "client/core/config/GlobalProjectSettings.h"
#include "client/core/config/IClientConfigProvider.h"
#include "client/core/modal/IPlayerScreens.h"
#include "client/core/modal/UIManagerBase.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/services/ChatStorage.h"
#include "client/core/state/GameController.h"
#include "client/core/widgets/BadgeCounter.h"
#include "client/land/buildmenu/BuildMenuRootPanel.h"
#include "client/land/hud/HudButtons.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Text.h"
#include "protocol/messages/Requests.h"
#include "rules/config/ConstructionPrototype.h"
#include "rules/player/Player.h"

namespace client {

void LandInterfacePanel::Initialize(GameController& gameController, const IClientConfigProvider& configProvider,
                                    UIManagerBase& uiManager, INetworkManager& networkManager,
                                    ChatStorage& chatStorage) {
    _gameController = &gameController;
    _configProvider = &configProvider;
    _uiManager = &uiManager;
    _networkManager = &networkManager;
    _chatStorage = &chatStorage;
}

void LandInterfacePanel::OnCreate() {
    const auto& features = _configProvider->GlobalProjectSettings().Features;
    Listen(BuildButton->Clicked, &LandInterfacePanel::OnBuildButtonClick);
    Listen(LandButton->Clicked, &LandInterfacePanel::OnLandButtonClick);
    Listen(MapButton->Clicked, &LandInterfacePanel::OnMapButtonClick);
    ReopensWhenNothingFollows(*this, *_networkManager, LandButton);
    OpensPlayerScreen(*this, ArmyButton, &IPlayerScreens::OpenArmyInterface);
    OpensPlayerScreen(*this, QuestButton, &IPlayerScreens::OpenQuestsInterface);
    OpensPlayerScreen(*this, PreferencesButton, &IPlayerScreens::OpenPreferencesInterface);
    // With the feature off neither button gets a listener, and `Load` keeps both hidden.
    if (features.IsDefendersFeatureEnabled) {
        Listen(AttackButton->Clicked, &LandInterfacePanel::OnAttackButtonClick);
        Listen(DefendersButton->Clicked, &LandInterfacePanel::OnDefendersButtonClick);
    }
    if (features.IsGuildsFeatureEnabled) {
        OpensPlayerScreen(*this, GuildsButton, &IPlayerScreens::OpenGuildInfoInterface);
    }
    if (features.IsChatFeatureEnabled) {
        OpensPlayerScreen(*this, ChatButton, &IPlayerScreens::OpenChatInterface);
    }

    Listen(_gameController->PreconditionMaybeChanged, &LandInterfacePanel::GameControllerOnPreconditionMaybeChanged);
    if (features.IsGuildsFeatureEnabled) {
        Listen(_gameController->GuildInfoChanged,
               [this](const Ref<GuildInfo>& info) { ApplyGuildRule(info != nullptr); });
    }
    // The event only tells of later changes, so the guild known by now is applied by hand.
    ApplyGuildRule(_gameController->GuildInfo() != nullptr);
    GameControllerOnPreconditionMaybeChanged();
    // Awake before `Load`, which then has the last word on the chat button; hidden until the land UI shows it.
    SetActive(false);
}

void LandInterfacePanel::OnEnable() {
    ListenWhileEnabled(_chatStorage->UnreadMessagesCountChanged,
                       [this](const int& count) { ChatMessagesCounter->UpdateValue(count); });
    // The listener is gone while the panel is disabled, so the count is read afresh to catch what
    // changed meanwhile.
    ChatMessagesCounter->UpdateValue(_chatStorage->UnreadMessagesCount());
}

void LandInterfacePanel::Load() {
    const bool owner = _gameController->IsCurrentLandOwner();
    const auto& features = _configProvider->GlobalProjectSettings().Features;
    UpdateLevel();
    BuildButton->SetActive(owner);
    MapButton->SetActive(owner);
    Resources->SetActive(owner);
    LandButton->SetActive(!owner);
    // Needs three things at once: a neighbour's land, the feature, and defenders on that land. On
    // the player's own land `DefendersButton` takes its place.
    AttackButton->SetActive(!owner && features.IsDefendersFeatureEnabled && _gameController->CurrentLandHasDefenders);
    DefendersButton->SetActive(owner && features.IsDefendersFeatureEnabled);
    ChatButton->SetActive(features.IsChatFeatureEnabled);
    GuildsButton->SetActive(features.IsGuildsFeatureEnabled);
}

void LandInterfacePanel::UpdateLevel() {
    const auto player = _gameController->Player();
    if (player) {
        Level->SetNumber(player->Level());
    } else {
        // Clears a level left from before when there is no player.
        Level->SetText("");
    }
}

void LandInterfacePanel::ApplyGuildRule(bool hasGuild) {
    // With chat off the button is left as it is, so joining a guild cannot bring it up.
    if (_configProvider->GlobalProjectSettings().Features.IsChatFeatureEnabled) ChatButton->SetActive(hasGuild);
}

void LandInterfacePanel::GameControllerOnPreconditionMaybeChanged() {
    // Counts the build menu's entries whose first upgrade has no unmet precondition. Ids without a
    // prototype are skipped, and an id listed in two categories counts twice: with five entries,
    // one unknown and one unmet, the badge gets 3.
    int count = 0;
    const auto& prototypes = _configProvider->ConstructionPrototypes();
    for (const auto& category : _configProvider->BuildMenuCategories().OrEmpty()) {
        for (const auto& id : category.items.OrEmpty()) {
            const auto prototype = prototypes.Get(id);
            if (!prototype) continue;
            const auto& upgrades = prototype->upgrades.OrEmpty();
            // A prototype with no first upgrade is checked against an empty list rather than
            // dropped.
            const PreconditionList preconditions =
                upgrades.empty() || !upgrades[0] ? PreconditionList{} : upgrades[0]->Preconditions;
            if (_gameController->GetUnmetPreconditions(preconditions).OrEmpty().empty()) ++count;
        }
    }
    BuildButtonCounter->UpdateValue(count);
    UpdateLevel();
}

void LandInterfacePanel::OnBuildButtonClick() {
    OpenBuildMenuRoot(*_uiManager);
}

void LandInterfacePanel::OnLandButtonClick() {
    // Closed before the request goes out, so a second tap cannot send another;
    // `ReopensWhenNothingFollows` opens it again after a refusal or a reconnection.
    LandButton->SetInteractable(false);
    _networkManager->SendRequest(LandRequest{.Id = _gameController->Player()->Id});
}

void LandInterfacePanel::OnMapButtonClick() {
    MapButton->SetInteractable(false);
    _gameController->LoadScene(GameController::SceneMap, true);
}

void LandInterfacePanel::OnAttackButtonClick() {
    _gameController->LoadAsyncPvPScene();
}

void LandInterfacePanel::OnDefendersButtonClick() {
    _gameController->LoadDefendersScene();
}

} // namespace client

#pragma once

#include "client/core/modal/IPlayerScreens.h"
#include "client/core/modal/UIManagerBase.h"

namespace client {

/// Opens the player's screens on the scene's modal stack, for the HUDs and the battle's unit panel.
class PlayerScreens final : public IPlayerScreens {
public:
    explicit PlayerScreens(UIManagerBase& uiManager) : _uiManager(uiManager) {}

    void OpenArmyInterface() override;
    void OpenQuestsInterface() override;
    void OpenPreferencesInterface() override;
    void OpenGuildInfoInterface() override;
    void OpenChatInterface() override;
    void OpenUnitInterfacePanel(const UnitFullInformation& unit, bool isPlayerControllable) override;

private:
    Handle<UIManagerBase> _uiManager;
};

} // namespace client

#include "client/screens/PlayerScreens.h"

#include "client/screens/UIManagerModalExtensions.h"

namespace client {

void PlayerScreens::OpenArmyInterface() {
    if (_uiManager) client::OpenArmyInterface(*_uiManager);
}

void PlayerScreens::OpenQuestsInterface() {
    if (_uiManager) client::OpenQuestsInterface(*_uiManager);
}

void PlayerScreens::OpenPreferencesInterface() {
    if (_uiManager) client::OpenPreferencesInterface(*_uiManager);
}

void PlayerScreens::OpenGuildInfoInterface() {
    if (_uiManager) client::OpenGuildInfoInterface(*_uiManager);
}

void PlayerScreens::OpenChatInterface() {
    if (_uiManager) client::OpenChatInterface(*_uiManager);
}

void PlayerScreens::OpenUnitInterfacePanel(const UnitFullInformation& unit, bool isPlayerControllable) {
    if (_uiManager) client::OpenUnitInterfacePanel(*_uiManager, unit, isPlayerControllable);
}

} // namespace client

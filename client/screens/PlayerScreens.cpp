/*
 * Forwards requests for screens to the free openers, passing the held modal stack and dropping the
 * handle they return. If the stack is gone, those calls do nothing, while the quest and guild
 * requests throw in either case.
 */
#include "client/screens/PlayerScreens.h"

#include "client/screens/UIManagerModalExtensions.h"

#include <stdexcept>

namespace client {

namespace {

/// For a screen that this client does not have yet; the failure reaches the unobserved-failure handler.
[[noreturn]] void Missing(const char* screen) {
    throw std::logic_error(std::string("This client has no ") + screen + " yet");
}

} // namespace

void PlayerScreens::OpenArmyInterface() {
    // The client:: prefix is needed: inside the class the bare name finds this member, which takes
    // no argument.
    if (_uiManager) client::OpenArmyInterface(*_uiManager);
}

void PlayerScreens::OpenQuestsInterface() {
    Missing("quest list");
}

void PlayerScreens::OpenPreferencesInterface() {
    if (_uiManager) client::OpenPreferencesInterface(*_uiManager);
}

void PlayerScreens::OpenGuildInfoInterface() {
    Missing("guild screen");
}

void PlayerScreens::OpenChatInterface() {
    if (_uiManager) client::OpenChatInterface(*_uiManager);
}

void PlayerScreens::OpenUnitInterfacePanel(const UnitFullInformation& unit, bool isPlayerControllable) {
    if (_uiManager) client::OpenUnitInterfacePanel(*_uiManager, unit, isPlayerControllable);
}

} // namespace client

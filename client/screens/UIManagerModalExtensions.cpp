/*
 * Makes a modal through the given stack, fills its panel and then shows it, so that the player
 * does not see it empty or with earlier content. The handle goes back to the caller, who may
 * ignore it, as PlayerScreens does.
 */
#include "client/screens/UIManagerModalExtensions.h"

#include "client/screens/army/ArmyUnitPanel.h"
#include "client/screens/chat/ChatInterface.h"
#include "client/screens/cheats/CheatsInterface.h"
#include "client/screens/preferences/PreferencesInterface.h"
#include "client/screens/units/UnitInterfacePanel.h"

namespace client {

ModalHandle<ArmyUnitPanel> OpenArmyInterface(UIManagerBase& uiManager) {
    auto handle = uiManager.CreateModal<ArmyUnitPanel>();
    handle.Panel->Load();
    handle.Show();
    return handle;
}

ModalHandle<ChatInterface> OpenChatInterface(UIManagerBase& uiManager) {
    auto handle = uiManager.CreateModal<ChatInterface>();
    handle.Panel->Load();
    handle.Show();
    return handle;
}

ModalHandle<CheatsInterface> OpenCheatsInterface(UIManagerBase& uiManager) {
    auto handle = uiManager.CreateModal<CheatsInterface>();
    handle.Show();
    return handle;
}

ModalHandle<PreferencesInterface> OpenPreferencesInterface(UIManagerBase& uiManager) {
    auto handle = uiManager.CreateModal<PreferencesInterface>();
    handle.Panel->Load();
    handle.Show();
    return handle;
}

} // namespace client

namespace client {

ModalHandle<UnitInterfacePanel> OpenUnitInterfacePanel(UIManagerBase& uiManager, const UnitFullInformation& unit,
                                                       bool isPlayerControllable) {
    auto handle = uiManager.CreateModal<UnitInterfacePanel>();
    // Whether the player controls the unit is passed on as given, while the last argument is fixed
    // at true, as in the land's UIManager::OpenUnitInterfacePanel.
    handle.Panel->LoadData(unit, isPlayerControllable, true);
    handle.Show();
    return handle;
}

} // namespace client

#include "client/screens/UIManagerModalExtensions.h"

#include "client/screens/army/ArmyUnitPanel.h"
#include "client/screens/chat/ChatInterface.h"
#include "client/screens/cheats/CheatsInterface.h"
#include "client/screens/guilds/GuildCreateInterface.h"
#include "client/screens/guilds/GuildInfoInterface.h"
#include "client/screens/guilds/GuildJoinInterface.h"
#include "client/screens/preferences/PreferencesInterface.h"
#include "client/screens/quests/QuestsInterface.h"
#include "client/screens/units/UnitInterfacePanel.h"

namespace client {

namespace {

template <class Screen, class Load>
ModalHandle<Screen> Open(UIManagerBase& uiManager, const Load& load) {
    auto handle = uiManager.CreateModal<Screen>();
    load(*handle.Panel);
    handle.Show();
    return handle;
}

template <class Screen>
ModalHandle<Screen> Open(UIManagerBase& uiManager) {
    return Open<Screen>(uiManager, [](Screen& screen) { screen.Load(); });
}

} // namespace

ModalHandle<ArmyUnitPanel> OpenArmyInterface(UIManagerBase& uiManager) {
    return Open<ArmyUnitPanel>(uiManager);
}

ModalHandle<ChatInterface> OpenChatInterface(UIManagerBase& uiManager) {
    return Open<ChatInterface>(uiManager);
}

ModalHandle<CheatsInterface> OpenCheatsInterface(UIManagerBase& uiManager) {
    return Open<CheatsInterface>(uiManager, [](CheatsInterface&) {});
}

ModalHandle<GuildInfoInterface> OpenGuildInfoInterface(UIManagerBase& uiManager) {
    return Open<GuildInfoInterface>(uiManager);
}

ModalHandle<GuildCreateInterface> OpenGuildCreateInterface(UIManagerBase& uiManager) {
    return Open<GuildCreateInterface>(uiManager);
}

ModalHandle<GuildJoinInterface> OpenGuildJoinInterface(UIManagerBase& uiManager) {
    return Open<GuildJoinInterface>(uiManager);
}

ModalHandle<PreferencesInterface> OpenPreferencesInterface(UIManagerBase& uiManager) {
    return Open<PreferencesInterface>(uiManager);
}

ModalHandle<QuestsInterface> OpenQuestsInterface(UIManagerBase& uiManager) {
    return Open<QuestsInterface>(uiManager);
}

ModalHandle<UnitInterfacePanel> OpenUnitInterfacePanel(UIManagerBase& uiManager, const UnitFullInformation& unit,
                                                       bool isPlayerControllable) {
    return Open<UnitInterfacePanel>(
        uiManager, [&](UnitInterfacePanel& screen) { screen.LoadData(unit, isPlayerControllable, true); });
}

} // namespace client

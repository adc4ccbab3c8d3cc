#include "client/screens/UIManagerModalExtensions.h"

#include "client/screens/chat/ChatInterface.h"
#include "client/screens/preferences/PreferencesInterface.h"

namespace client {

ModalHandle<ChatInterface> OpenChatInterface(UIManagerBase& uiManager) {
    auto handle = uiManager.CreateModal<ChatInterface>();
    handle.Panel->Load();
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

#pragma once

#include "client/core/modal/UIManagerBase.h"

// The openers of the player's screens. Each makes the scene's screen, loads it while it is hidden, and shows it.
namespace client {

class ChatInterface;
class PreferencesInterface;

ModalHandle<ChatInterface> OpenChatInterface(UIManagerBase& uiManager);
ModalHandle<PreferencesInterface> OpenPreferencesInterface(UIManagerBase& uiManager);

} // namespace client

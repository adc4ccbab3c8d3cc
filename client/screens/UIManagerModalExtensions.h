#pragma once

#include "client/core/modal/UIManagerBase.h"

// The openers of the player's screens. Each makes the scene's screen, loads it while it is hidden, and shows it.
namespace client {

class ArmyUnitPanel;
class ChatInterface;
class CheatsInterface;
class PreferencesInterface;
class UnitInterfacePanel;
struct UnitFullInformation;

ModalHandle<ArmyUnitPanel> OpenArmyInterface(UIManagerBase& uiManager);
ModalHandle<ChatInterface> OpenChatInterface(UIManagerBase& uiManager);
/// It has nothing to load.
ModalHandle<CheatsInterface> OpenCheatsInterface(UIManagerBase& uiManager);
ModalHandle<PreferencesInterface> OpenPreferencesInterface(UIManagerBase& uiManager);
ModalHandle<UnitInterfacePanel> OpenUnitInterfacePanel(UIManagerBase& uiManager, const UnitFullInformation& unit,
                                                       bool isPlayerControllable);

} // namespace client

/*
 * Turns a long press into the cheats screen, provided there is a modal stack.
 */
#include "client/screens/cheats/CheatsInterfaceInvoker.h"

#include "client/core/config/IClientConfigProvider.h"
#include "client/screens/UIManagerModalExtensions.h"

namespace client {

void CheatsInterfaceInvoker::Initialize(UIManagerBase* uiManager, IClientConfigProvider& clientConfigProvider) {
    if (uiManager) _uiManager = *uiManager;
    _clientConfigProvider = &clientConfigProvider;
}

void CheatsInterfaceInvoker::OnPointerLongPress(PointerEventData&) {
    // The setting is read at each press, so a changed configuration counts from the next one.
    if (_uiManager && _clientConfigProvider->GlobalProjectSettings().Features.IsCheatsEnabled) {
        OpenCheatsInterface(*_uiManager);
    }
}

} // namespace client

/*
 * Sends the typed name and description as a create request, then closes the form without waiting
 * for an answer. Initialize must have run before the first click, since the handler uses the
 * network manager unchecked.
 */
#include "client/screens/guilds/GuildCreateInterface.h"

#include "client/core/modal/UIManagerBase.h"
#include "client/core/network/INetworkManager.h"

namespace client {

void GuildCreateInterface::Initialize(UIManagerBase& uiManager, INetworkManager& networkManager) {
    _uiManager = uiManager;
    _networkManager = &networkManager;
}

void GuildCreateInterface::OnCreate() {
    Listen(GuildCreateButton->Clicked, [this] {
        _networkManager->SendRequest(
            GuildCreateRequest{.Name = GuildName->GetText(), .Description = GuildDesc->GetText()});
        if (_uiManager) _uiManager->CloseModal(GetObject());
    });
}

} // namespace client

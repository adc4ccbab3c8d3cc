/*
 * Two helpers that wire HUD buttons through the `Listen` of the component passed in: one to a
 * player screen, the other to the events that make a button usable again.
 */
#include "client/land/hud/HudButtons.h"

#include "client/core/modal/IPlayerScreens.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/network/RequestRefusal.h"
#include "engine/ui/controls/Button.h"

namespace client {

void OpensPlayerScreen(Component& hud, const Handle<ui::Button>& button, void (IPlayerScreens::*open)()) {
    hud.Listen(button->Clicked, [&hud, open] {
        // Looked up at each click, not when wired, so a container without player screens makes the
        // tap do nothing.
        if (auto* screens = hud.GetContainer().TryResolve<IPlayerScreens>()) (screens->*open)();
    });
}

void ReopensWhenNothingFollows(Component& hud, INetworkManager& networkManager, const Handle<ui::Button>& button) {
    hud.Listen(networkManager.Connected, [button](INetworkManager&) { button->SetInteractable(true); });
    hud.Listen(networkManager.On<ErrorResponse>(), [button](const ErrorResponse& error) {
        if (CanRefuseRequestToMoveOn(error.Exception)) button->SetInteractable(true);
    });
}

} // namespace client

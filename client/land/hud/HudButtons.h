#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Component.h"

namespace engine::ui {
class Button;
}

namespace client {

class INetworkManager;
class IPlayerScreens;

/// A button of a HUD that opens one of the player's screens, through whatever in the scene serves them.
void OpensPlayerScreen(Component& hud, const Handle<ui::Button>& button, void (IPlayerScreens::*open)());

/// A button that asked for a land and went out of use opens again when no change can follow any more: on an error
/// that can be the refusal, or when the connection is made anew.
void ReopensWhenNothingFollows(Component& hud, INetworkManager& networkManager, const Handle<ui::Button>& button);

} // namespace client

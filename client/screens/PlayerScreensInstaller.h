#pragma once

#include "client/core/Namespaces.h"

namespace engine {
class Container;
class Object;
} // namespace engine

namespace client {

/// Binds the player's screens of a game scene, and the opener through which its HUDs reach them.
void BindPlayerScreens(Container& container, Object& screenCanvas);

} // namespace client

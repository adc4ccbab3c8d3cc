/*
 * Switches the whole overlay object off at creation when cheats are disabled, so Initialize must
 * come first.
 */
#include "client/screens/debug/DebugInterface.h"

#include "client/core/config/IClientConfigProvider.h"
#include "engine/scene/Object.h"

namespace client {

void DebugInterface::OnCreate() {
    if (!_configProvider->GlobalProjectSettings().Features.IsCheatsEnabled) GetObject().SetActive(false);
}

} // namespace client

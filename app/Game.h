#pragma once

#include "client/core/config/GlobalProjectSettings.h"

namespace app {

/// Puts the game together in the running engine and opens its first scene.
/// Throws when the project settings cannot be read or hold a wrong address.
void StartGame(const client::SettingsOverrides& overrides);

} // namespace app

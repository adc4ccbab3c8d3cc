/*
 * Writes the version once at start, after Initialize has supplied the controller.
 */
#include "client/screens/debug/VersionOverlay.h"

#include "client/core/state/GameController.h"

#include <fmt/core.h>

namespace client {

void VersionOverlay::OnStart() {
    Text->SetText(fmt::format("ver: {}", _gameController->Version()));
}

} // namespace client

#pragma once

#include "client/core/Namespaces.h"
#include "engine/tasks/Task.h"
#include "rules/player/IPlayerContext.h"

namespace client::IPlayerContextExtension {

/// Whether the land on screen is the player's own; false without a profile.
bool IsCurrentLandOwner(const IPlayerContext& context);

/// Ends at once when the time has come already. The server's clock is read only now; the wait runs in real time.
Task<> WaitUntilServerTime(const IPlayerContext& context, Timestamp when, CancellationToken token = {});

} // namespace client::IPlayerContextExtension

/*
 * Tells whether the player is on their own land, which is when the current land's id equals the
 * player's, and makes cancellable waits for a server time.
 */
#include "client/core/state/IPlayerContextExtension.h"

#include "engine/tasks/Scheduler.h"
#include "rules/player/Player.h"

namespace client::IPlayerContextExtension {

bool IsCurrentLandOwner(const IPlayerContext& context) {
    const auto player = context.Player();
    return player && player->Id == player->CurrentLandId;
}

Task<> WaitUntilServerTime(const IPlayerContext& context, Timestamp when, CancellationToken token) {
    // Measured once, at the call; a time already reached gives a completed task instead of a
    // delay.
    const TimeSpan remaining = when - context.CurrentServerTime();
    return WithCancellation(remaining > TimeSpan::zero() ? DelayRealtime(remaining) : CompletedTask(),
                            std::move(token));
}

} // namespace client::IPlayerContextExtension

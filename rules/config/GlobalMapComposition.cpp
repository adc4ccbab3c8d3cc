/*
 * Decides from the player's state and the server's time whether a producer is open and whether its
 * defenders stand.
 */
#include "rules/config/GlobalMapComposition.h"

#include "rules/player/IPlayerContext.h"
#include "rules/player/Player.h"

#include <algorithm>

namespace EVCommon {

bool GlobalProducerPrototype::IsAvailable(const IPlayerContext& context) const {
    return std::ranges::all_of(AvailabilityPreconditions.OrEmpty(),
                               [&](const auto& precondition) { return precondition->IsPreconditionPass(context); });
}

bool GlobalProducerPrototype::IsDefenderAlive(const IPlayerContext& context) const {
    const auto killedAt = context.Player()->GlobalMapState->Producers.Get(Id).EncounterKilledAt;
    // No recorded kill counts as alive. With a respawn time of 60, defenders killed at second 100
    // are back at exactly 160.
    return !killedAt || context.CurrentServerTime() - *killedAt >= std::chrono::seconds(Defenders.RespawnTime);
}

} // namespace EVCommon

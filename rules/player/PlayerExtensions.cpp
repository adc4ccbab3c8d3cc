/*
 * Scans the land's composition and its trainers' queues anew on each call, so the answers follow
 * the profile with no counters to maintain. Player::Level and the preconditions build on these
 * results.
 */
#include "rules/player/PlayerExtensions.h"

#include "rules/player/Player.h"

#include <algorithm>

namespace EVCommon::PlayerExtensions {

int GetConstructionCount(const Player& player, std::string_view constructionId) {
    // The active level is not looked at, so a construction still in its first build counts too.
    const auto isOfType = [&](const auto& item) { return item && item->type == constructionId; };
    return static_cast<int>(std::ranges::count_if(player.Land->composition.OrEmpty(), isOfType));
}

Optional<int> GetMaxLevelOfConstruction(const Player& player, std::string_view constructionId) {
    if (!player.Land->composition) return 0;

    Optional<int> highest;
    for (const auto& item : player.Land->composition) {
        if (!item || item->type != constructionId) continue;
        const auto level = item->CurrentActiveLevel();
        // A first build has no active level and is passed over; an upgrade from 3 to 4 counts as
        // 3.
        if (level && (!highest || *level > *highest)) highest = level;
    }
    return highest;
}

int GetUnitCountInQueue(const Player& player, std::string_view unitId) {
    int count = 0;
    for (const auto& item : player.Land->composition.OrEmpty()) {
        // Finished units still count here until they are dequeued.
        if (item && item->trainer) count += item->trainer->queueState.GetCountOf(unitId);
    }
    return count;
}

int GetUnitTotalCount(const Player& player, std::string_view unitId) {
    return WrapAdd(player.army.Get(unitId).TrainedCount, GetUnitCountInQueue(player, unitId));
}

} // namespace EVCommon::PlayerExtensions

/*
 * Fills a map from player id to summary out of two kinds of response and answers lookups from it.
 * Both handlers go through AddRange, where a later summary for the same id replaces the earlier
 * one.
 */
#include "client/core/services/KnownPlayersCache.h"

namespace client {

KnownPlayersCache::KnownPlayersCache(INetworkManager& networkManager) {
    _subscriptions += networkManager.On<KnownPlayersResponse>().Subscribe(
        [this](const KnownPlayersResponse& response) { AddRange(response.PlayerSummaries.OrEmpty()); });
    _subscriptions += networkManager.On<PlayerResponse>().Subscribe([this](const PlayerResponse& response) {
        AddRange({MakeRef<PlayerSummary>(PlayerSummary::From(*response.Player))});
    });
}

Ref<PlayerSummary> KnownPlayersCache::TryGet(Guid id) const {
    // A lookup with operator[] would insert an empty entry for an unknown id, and a const method
    // cannot use it.
    const auto found = _cache.find(id);
    return found == _cache.end() ? nullptr : found->second;
}

void KnownPlayersCache::AddRange(const std::vector<Ref<PlayerSummary>>& summaries) {
    for (const auto& summary : summaries) {
        // A nil among the summaries names nobody; the others still count.
        if (summary) _cache[summary->Id] = summary;
    }
}

} // namespace client

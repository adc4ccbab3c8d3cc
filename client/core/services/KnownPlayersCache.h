#pragma once

#include "client/core/network/INetworkManager.h"

#include <map>

namespace client {

/// Every player whom the server has named, so that a screen can show a name for an id.
class KnownPlayersCache {
public:
    explicit KnownPlayersCache(INetworkManager& networkManager);
    KnownPlayersCache(const KnownPlayersCache&) = delete;
    KnownPlayersCache& operator=(const KnownPlayersCache&) = delete;

    /// Absent for a stranger.
    Ref<PlayerSummary> TryGet(Guid id) const;

    void AddRange(const std::vector<Ref<PlayerSummary>>& summaries);
    void Dispose() { _subscriptions.Clear(); }

private:
    std::map<Guid, Ref<PlayerSummary>> _cache;
    Subscriptions _subscriptions;
};

} // namespace client

#pragma once

#include "localserver/accounts/Store.h"
#include "localserver/data/GameData.h"
#include "protocol/messages/Responses.h"

#include <functional>
#include <random>

namespace localserver {

/// What all players share.
struct Realm {
    GameData Data;
    Store Saves;
    std::function<Timestamp()> Now;
    ProblemHandler Report;
    std::mt19937 Random;

    /// Sends the responses as one message, if that player is connected.
    std::function<void(Guid playerId, const std::vector<IResponse>&)> Deliver;

    /// A person's or one of the computer's; absent when there is none.
    Ref<Player> FindPlayer(Guid id) const;
    bool IsComputer(Guid id) const { return !Saves.Accounts.contains(id); }

    /// Absent when the player is in none.
    Ref<GuildInfo> GuildOf(Guid playerId) const;

    /// A whole number from `min` to `max`, both included.
    int Roll(int min, int max);
};

} // namespace localserver

#pragma once

#include "rules/player/Player.h"

#include <map>
#include <set>
#include <string>

namespace localserver {

using namespace EVCommon;

/// All that the server knows of one player. The hashes of its tokens are the profile's `Devices`.
struct Account {
    /// Counts from 1, in the order in which the players came.
    std::size_t Number = 0;
    Ref<Player> Profile;
    std::string SessionKeyHash;
    /// Known while the player is connected; never saved.
    std::string SessionKey;
    std::set<std::string> CompletedQuests;

    /// The id of each group of random encounters → when, in ticks, it may next spawn one.
    std::map<std::string, std::int64_t> RespawnTicks;

    std::string ToJson() const;
    static Account FromJson(const std::string& text);
};

} // namespace localserver

/*
 * Looks up players, saved accounts before the computer's neighbours, and their guilds, and draws
 * from the shared random generator.
 */
#include "localserver/game/Realm.h"

#include <algorithm>

namespace localserver {

Ref<Player> Realm::FindPlayer(Guid id) const {
    if (const auto account = Saves.Accounts.find(id); account != Saves.Accounts.end()) return account->second.Profile;

    const auto neighbour = std::ranges::find(Data.Neighbours, id, &Player::Id);
    return neighbour == Data.Neighbours.end() ? nullptr : *neighbour;
}

Ref<GuildInfo> Realm::GuildOf(Guid playerId) const {
    for (const auto& [id, guild] : Saves.Guilds) {
        if (guild->IsMember(playerId)) return guild;
    }
    return nullptr;
}

int Realm::Roll(int min, int max) {
    // The distribution requires ordered bounds; for 5 and 3 the result is 5.
    return std::uniform_int_distribution(min, std::max(min, max))(Random);
}

} // namespace localserver

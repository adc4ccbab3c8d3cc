/*
 * Offers a small interface over Sessions, which holds the game, its saves and the network. Calls
 * look up the player's account or connection there and pass the work on. Profile, EditProfile and
 * SkipQuest find the account with `at`, so they throw std::out_of_range for an unknown player.
 */
#include "localserver/LocalServer.h"

#include "localserver/game/Profiles.h"
#include "localserver/net/Sessions.h"

#include <algorithm>

namespace localserver {

LocalServer::LocalServer(ServerOptions options) : _sessions(std::make_unique<Sessions>(std::move(options))) {}

// Defined here because the unique_ptr needs the complete Sessions to delete it, and the header
// only declares that class.
LocalServer::~LocalServer() = default;

std::uint16_t LocalServer::Port() const {
    return _sessions->Network.Port();
}

bool LocalServer::Poll(std::chrono::milliseconds patience) {
    return _sessions->Poll(patience);
}

std::string LocalServer::CreateAccount() {
    // The qualifier reaches the free function; without it the name would find this member.
    return IssueToken(_sessions->Game, localserver::CreateAccount(_sessions->Game));
}

std::vector<Guid> LocalServer::Players() const {
    const auto& accounts = _sessions->Game.Saves.Accounts;
    std::vector<Guid> players;
    players.reserve(accounts.size());
    for (const auto& [id, account] : accounts) players.push_back(id);
    // The map is ordered by id, so the order of arrival has to come from the account numbers.
    std::ranges::sort(players, {}, [&](Guid id) { return accounts.at(id).Number; });
    return players;
}

const Player& LocalServer::Profile(Guid playerId) const {
    return *_sessions->Game.Saves.Accounts.at(playerId).Profile;
}

void LocalServer::EditProfile(Guid playerId, const std::function<void(Player&)>& edit) {
    // Looked up first, so that an unknown player throws before the edit runs.
    Account& account = _sessions->Game.Saves.Accounts.at(playerId);
    if (IsConnected(playerId)) {
        // While the player is connected, the edit has to run as a visit of that session; otherwise
        // it changes the stored profile directly. Both ways end in the save below.
        _sessions->Run(playerId, [&](Visit& visit) { edit(visit.Profile); });
    } else {
        edit(*account.Profile);
    }
    _sessions->Game.Saves.Save(account);
}

void LocalServer::SkipQuest(Guid playerId, const std::string& questId) {
    // Marked before EditProfile, whose save then writes the mark and the shortened quest list
    // together.
    _sessions->Game.Saves.Accounts.at(playerId).CompletedQuests.insert(questId);
    EditProfile(playerId, [&](Player& player) {
        std::erase_if(*player.Quests, [&](const QuestStatus& quest) { return quest.QuestId == questId; });
    });
}

bool LocalServer::IsConnected(Guid playerId) const {
    // Connection number 0 stands for no connection.
    return _sessions->ConnectionOf(playerId) != 0;
}

void LocalServer::Push(Guid playerId, const std::vector<IResponse>& responses) {
    _sessions->Game.Deliver(playerId, responses);
}

void LocalServer::PushBytes(Guid playerId, std::vector<std::uint8_t> message) {
    _sessions->Network.Send(_sessions->ConnectionOf(playerId), std::move(message));
}

void LocalServer::CloseConnection(Guid playerId) {
    _sessions->Network.Close(_sessions->ConnectionOf(playerId));
}

void LocalServer::DropConnection(Guid playerId) {
    _sessions->Network.Drop(_sessions->ConnectionOf(playerId));
}

} // namespace localserver

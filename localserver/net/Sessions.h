#pragma once

#include "localserver/ServerOptions.h"
#include "localserver/game/Visit.h"
#include "localserver/net/Listener.h"

#include <map>

namespace localserver {

/// Signs players in, knows whose each connection is, and hands their requests to the game.
class Sessions final : Listener::Handler {
public:
    explicit Sessions(ServerOptions options);

    Realm Game;
    Listener Network;

    bool Poll(std::chrono::milliseconds patience);

    /// 0 when the player is not connected.
    ConnectionId ConnectionOf(Guid playerId) const;

    /// Does the work and commits it. After a refusal or a failure the player gets an error and nothing else.
    void Run(Guid playerId, const std::function<void(Visit&)>& work);

private:
    HttpAnswer OnGet(const Handshake& request) override;
    void OnOpened(ConnectionId connection, const Handshake& handshake) override;
    void OnMessage(ConnectionId connection, std::span<const std::uint8_t> message) override;
    void OnClosed(ConnectionId connection) override { _players.erase(connection); }

    void Send(ConnectionId connection, const std::vector<IResponse>& responses);
    void SendUnchanged(ConnectionId connection, const std::vector<IResponse>& responses);
    void TurnAway(ConnectionId connection, NetworkException reason);

    ServerOptions _options;
    std::map<ConnectionId, Guid> _players;
    Timestamp _lastTended;
};

} // namespace localserver

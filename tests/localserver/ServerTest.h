#pragma once

#include "localserver/LocalServer.h"
#include "tests/support/HarnessTest.h"
#include "tests/support/RemotePlayer.h"
#include "tests/support/TemporaryFolder.h"

#include <optional>

namespace localserver {

using namespace EVCommon;
using namespace std::chrono_literals;

/// A server that saves to disk, and one player connected to it over a real socket.
class ServerTest : public support::HarnessTest {
protected:
    ServerTest();
    void TearDown() override;
    bool PollPeer() override { return server && server->Poll(); }

    /// Also cuts the player's connection.
    void StartServer();
    void Connect(const std::string& sessionKey = {});

    /// The answer of the sign-in service: its status, a space and its body.
    std::string HttpGet(const std::string& path, const std::string& bearer = {});

    /// Sends a request that must be carried out.
    void Do(const IRequest& request);

    /// Sends a request that must be refused with that code, and must change nothing.
    void ExpectRefused(const IRequest& request, NetworkException code = NetworkException::Unknown);

    const Player& Profile() const { return server->Profile(id); }
    void Edit(const std::function<void(Player&)>& edit);
    const LandCompositionItem& Construction(const std::string& type) const;

    /// Builds it on a free spot, waits and collects it.
    Guid Build(const std::string& type, Vector2i at);

    /// Plays out the battle with that id, and leaves it.
    EncounterLeaveResponse Win(Guid encounterId);
    void WinFirstQuest();

    TemporaryFolder data;
    std::optional<LocalServer> server;
    std::optional<support::RemotePlayer> player;
    std::string token;
    Guid id;
};

} // namespace localserver

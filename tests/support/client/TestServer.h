#pragma once

#include "localserver/net/Listener.h"
#include "protocol/messages/Requests.h"
#include "protocol/messages/Responses.h"
#include "tests/support/TemporaryFolder.h"

#include <functional>
#include <memory>

namespace localserver {
class LocalServer;
} // namespace localserver

namespace support {

class ClientHarness;

/// The local server, on the test's thread and clock, as a test of one player uses it. That player's account is made
/// when it is first needed, unless the client has made one by then.
class TestServer {
public:
    explicit TestServer(ClientHarness& harness);
    ~TestServer();

    /// For what is not offered here, such as a second player.
    localserver::LocalServer& Local() const;

    /// "ws://127.0.0.1:40123/"
    std::string Address(std::string_view scheme) const;

    EVCommon::Guid PlayerId();
    const std::string& Token();

    // The profile. Before the sign-in anything may be changed; after it, what travels as a delta reaches the client.

    const EVCommon::Player& Profile();
    void EditProfile(const std::function<void(EVCommon::Player&)>& edit);
    void SetResource(const std::string& id, int amount);
    void SetUnits(const std::string& id, EVCommon::UnitConfig units);

    /// Before the sign-in: counts quests as done, so that neither their dialogs nor their encounters appear.
    void SkipQuest(const std::string& id);
    void SkipAllQuests();

    // What the client has sent

    /// Every request so far, those still on their way included.
    const std::vector<EVCommon::IRequest>& Requests();

    template <class Request>
    std::vector<Request> Received() {
        std::vector<Request> matching;
        for (const auto& request : Requests()) {
            if (const auto* match = std::get_if<Request>(&request)) matching.push_back(*match);
        }
        return matching;
    }

    void ForgetRequests();

    /// Of each game connection.
    std::vector<localserver::Handshake> Handshakes;
    /// Why each refused request was refused.
    std::vector<std::string> Refusals;

    // What the server does. Each has reached the client, and a frame has passed, when it returns.

    void Push(const EVCommon::IResponse& response) { PushTogether({response}); }
    /// In one message.
    void PushTogether(const std::vector<EVCommon::IResponse>& responses);
    /// Cuts the connection; the client comes back after its pause.
    void Drop();

    /// While it is set, requests wait unread: for a look at the screen before the answer comes.
    bool IsPaused = false;
    /// While it is set, the responses for which it is true never leave the server.
    std::function<bool(const EVCommon::IResponse&)> Withholds;

    /// Changes each message that the server sends, pushes included.
    std::function<void(std::vector<EVCommon::IResponse>&)> Rewrite;

    /// Between these two nothing listens on the port. The accounts are kept.
    void Stop();
    void Start();

private:
    friend ClientHarness;

    bool Poll();

    ClientHarness& _harness;
    TemporaryFolder _saves;
    std::uint16_t _port = 0;
    std::string _token;
    std::vector<EVCommon::IRequest> _requests;
    std::unique_ptr<localserver::LocalServer> _server;
};

} // namespace support

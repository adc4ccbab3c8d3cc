/*
 * Wraps the local server for a test with one player. Its callbacks record requests, refusals and
 * handshakes, pass problems on to the harness and let the test alter outgoing messages. Calls that
 * read what the client has sent let the network settle first, and calls that act on the connection
 * step a frame afterwards. Nearly everything goes through `Local`, which throws while the server
 * is stopped.
 */
#include "tests/support/client/TestServer.h"

#include "engine/data/Json.h"
#include "localserver/LocalServer.h"
#include "tests/support/client/ClientHarness.h"

#include <fmt/core.h>

namespace support {

using namespace EVCommon;

TestServer::TestServer(ClientHarness& harness) : _harness(harness) {
    Start();
}

TestServer::~TestServer() = default;

localserver::LocalServer& TestServer::Local() const {
    if (!_server) throw std::logic_error("The server has been stopped");
    return *_server;
}

std::string TestServer::Address(std::string_view scheme) const {
    return fmt::format("{}://127.0.0.1:{}/", scheme, _port);
}

Guid TestServer::PlayerId() {
    // If the client has already made an account, that one is used and `_token` stays empty, which
    // `Token` reports as an error.
    if (Local().Players().empty()) _token = Local().CreateAccount();
    return Local().Players().front();
}

const std::string& TestServer::Token() {
    PlayerId();
    if (_token.empty()) throw std::logic_error("The client made this account, and only it has the token");
    return _token;
}

const Player& TestServer::Profile() {
    _harness.Settle();
    return Local().Profile(PlayerId());
}

void TestServer::EditProfile(const std::function<void(Player&)>& edit) {
    Local().EditProfile(PlayerId(), edit);
    // Without a connection there is nobody to tell, so no frame passes and the change simply waits
    // in the profile.
    if (Local().IsConnected(PlayerId())) _harness.Step();
}

void TestServer::SetResource(const std::string& id, int amount) {
    EditProfile([&](Player& player) { player.resources[id] = amount; });
}

void TestServer::SetUnits(const std::string& id, UnitConfig units) {
    EditProfile([&](Player& player) { player.army[id] = units; });
}

void TestServer::SkipQuest(const std::string& id) {
    Local().SkipQuest(PlayerId(), id);
}

void TestServer::SkipAllQuests() {
    const auto quests = engine::Json::Load(Harness::ContentFolder() / "Config/Quests.json");
    for (const auto& [id, quest] : quests.Members()) SkipQuest(id);
}

const std::vector<IRequest>& TestServer::Requests() {
    _harness.Settle();
    return _requests;
}

void TestServer::ForgetRequests() {
    // Requests still on the wire are brought in first, or they would turn up after the list was
    // cleared.
    _harness.Settle();
    _requests.clear();
}

void TestServer::PushTogether(const std::vector<IResponse>& responses) {
    if (!Local().IsConnected(PlayerId())) throw std::logic_error("There is no connection to push to");

    Local().Push(PlayerId(), responses);
    _harness.Step();
}

void TestServer::Drop() {
    Local().DropConnection(PlayerId());
    _harness.Step();
}

void TestServer::Stop() {
    // The saves, the port and the recorded requests belong to this object and outlive the server,
    // so `Start` can carry on from them.
    _server.reset();
}

void TestServer::Start() {
    _server = std::make_unique<localserver::LocalServer>(localserver::ServerOptions{
        .Port = _port,
        .ContentFolder = Harness::ContentFolder(),
        .DataFolder = _saves.Path(),
        .Clock = [this] { return _harness.Clock.UtcNow(); },
        .OnProblem = [this](const std::string& text) { _harness.AddProblem("Server: " + text); },
        .OnRequest = [this](const IRequest& request) { _requests.push_back(request); },
        .OnRefusal = [this](const std::string& text) { Refusals.push_back(text); },
        .OnHandshake = [this](const localserver::Handshake& handshake) { Handshakes.push_back(handshake); },
        .BeforeSending =
            [this](std::vector<IResponse>& responses) {
                // Withholding comes first, so `Rewrite` does not see those responses, and what it
                // adds is not filtered.
                if (Withholds) std::erase_if(responses, Withholds);
                if (Rewrite) Rewrite(responses);
            },
    });
    // The first start asks for port zero. Keeping the port that was assigned makes a later start
    // use the same one, so the client's address stays valid.
    _port = _server->Port();
}

bool TestServer::Poll() {
    return _server && !IsPaused && _server->Poll();
}

} // namespace support

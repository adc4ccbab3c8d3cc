/*
 * Connects network clients to the game: it answers sign-in requests over HTTP, ties WebSocket
 * connections to players and runs their messages as visits to the realm. The listener calls back
 * into OnGet, OnOpened, OnMessage and OnClosed from inside Poll. Work for a player passes through
 * Run, and answers come back through Game.Deliver, which finds the player's connection in
 * _players. That map holds at most one connection per player, and an entry is removed when its
 * connection is told to close.
 */
#include "localserver/net/Sessions.h"

#include "localserver/accounts/Secrets.h"
#include "localserver/game/Handlers.h"
#include "localserver/game/Land.h"
#include "localserver/game/Profiles.h"
#include "localserver/game/RandomEncounters.h"
#include "protocol/Wire.h"

namespace localserver {
namespace {

constexpr std::chrono::seconds TendingInterval{1};

// The result is a view into the handshake's own string and must not outlive it. "Bearer abc" gives
// "abc"; any other scheme gives an empty view.
std::string_view BearerOf(const Handshake& handshake) {
    constexpr std::string_view Scheme = "Bearer ";
    const std::string_view header = handshake.Authorization;
    return header.starts_with(Scheme) ? header.substr(Scheme.size()) : "";
}

template <class Observer, class Value>
void Notify(const Observer& observer, const Value& value) {
    if (observer) observer(value);
}

Realm MakeRealm(const ServerOptions& options) {
    const ProblemHandler report = [observer = options.OnProblem](const std::string& text) { Notify(observer, text); };
    return {
        .Data = GameData(options.ContentFolder),
        .Saves = Store(options.DataFolder, report),
        .Now = [clock = options.Clock] { return Timestamp::FromSystemTime(clock()); },
        .Report = report,
        .Random = std::mt19937(options.Seed),
    };
}

} // namespace

// Game and Network are declared before _options, so both have read the options by the time these
// are moved.
Sessions::Sessions(ServerOptions options)
    : Game(MakeRealm(options)), Network(options.Port, *this), _options(std::move(options)) {
    Game.Deliver = [this](Guid playerId, const auto& responses) { Send(ConnectionOf(playerId), responses); };

    const GuildInfo& guild = Game.Data.NeighboursGuild;
    Game.Saves.Guilds.try_emplace(guild.Id, MakeRef<GuildInfo>(guild));
    for (const auto& neighbour : Game.Data.Neighbours) StartProducers(*neighbour->Land, Game.Data.Config, Game.Now());
}

bool Sessions::Poll(std::chrono::milliseconds patience) {
    // The absolute difference lets tending go on when the clock is set back, instead of pausing
    // until it has caught up.
    if (const Timestamp now = Game.Now(); std::chrono::abs(now - _lastTended) >= TendingInterval) {
        _lastTended = now;
        // Nothing run here may change _players, or the loop could lose its place.
        for (const auto& [connection, playerId] : _players) Run(playerId, TendRandomEncounters);
    }
    return Network.Poll(patience);
}

ConnectionId Sessions::ConnectionOf(Guid playerId) const {
    for (const auto& [connection, player] : _players) {
        if (player == playerId) return connection;
    }
    return 0;
}

// Commit is reached only when the work returns normally. A refusal carries its own code to the
// player, while other exceptions, a failed account lookup among them, are reported and reach the
// player as InternalServerError.
void Sessions::Run(Guid playerId, const std::function<void(Visit&)>& work) {
    try {
        Visit visit(Game, Game.Saves.Accounts.at(playerId));
        work(visit);
        visit.Commit();
    } catch (const Refusal& refusal) {
        Notify(_options.OnRefusal, refusal.what());
        Game.Deliver(playerId, {ErrorResponse{refusal.Code}});
    } catch (const std::exception& error) {
        Game.Report(error.what());
        Game.Deliver(playerId, {ErrorResponse{NetworkException::InternalServerError}});
    }
}

HttpAnswer Sessions::OnGet(const Handshake& request) {
    const auto provider = [&]() -> std::optional<SocialAuthType> {
        if (request.Path == "/auth/facebook") return SocialAuthType::Facebook;
        if (request.Path == "/auth/google-play") return SocialAuthType::GooglePlay;
        return std::nullopt;
    }();
    // Paths must match exactly, so one with a query string gets 404. Creating an account needs no
    // bearer token.
    if (!provider && request.Path != "/auth/create") return {404};
    if (provider && BearerOf(request).empty()) return {401};

    try {
        return {200, IssueToken(Game, provider ? SignInWith(Game, *provider, BearerOf(request)) : CreateAccount(Game))};
    } catch (const std::exception& error) {
        Game.Report(error.what());
        return {500};
    }
}

void Sessions::OnOpened(ConnectionId connection, const Handshake& handshake) {
    Notify(_options.OnHandshake, handshake);

    const Account* account = FindByToken(Game, BearerOf(handshake));
    if (!account) return TurnAway(connection, NetworkException::InvalidCredentials);

    const std::string& key = handshake.SessionKey;
    if (!key.empty() && HashOf(key) != account->SessionKeyHash) {
        return TurnAway(connection, NetworkException::SessionOutdated);
    }

    const Guid playerId = account->Profile->Id;
    // The newer connection wins. The lookup comes before the new entry is made, as it could
    // otherwise find this very connection.
    if (const ConnectionId earlier = ConnectionOf(playerId)) TurnAway(earlier, NetworkException::SessionOutdated);
    _players[connection] = playerId;
    // Needs the entry above, since Deliver finds the connection through it.
    Run(playerId, [&](Visit& visit) { OpenSession(visit, key); });
}

void Sessions::OnMessage(ConnectionId connection, std::span<const std::uint8_t> message) {
    Optional<IRequest> request;
    try {
        request = protocol::DeserializeRequest(message).Value;
    } catch (const std::exception& error) {
        Notify(_options.OnRefusal, error.what());
        _players.erase(connection);
        return Network.Close(connection);
    }

    if (request) Notify(_options.OnRequest, *request);
    // The entry exists: connections that lost theirs have been told to close, and the listener
    // hands on no more of their messages.
    Run(_players.at(connection), [&](Visit& visit) {
        Require(request, "The request is of no known kind");
        HandleRequest(visit, *request);
    });
}

void Sessions::Send(ConnectionId connection, const std::vector<IResponse>& responses) {
    if (connection == 0) return;
    if (_options.BeforeSending) {
        std::vector<IResponse> changed = responses;
        _options.BeforeSending(changed);
        return SendUnchanged(connection, changed);
    }
    SendUnchanged(connection, responses);
}

void Sessions::SendUnchanged(ConnectionId connection, const std::vector<IResponse>& responses) {
    std::vector<std::uint8_t> message;
    // The responses are laid end to end in one message; a reader finds where the next one starts
    // through Decoded::Consumed.
    for (const IResponse& response : responses) {
        const auto bytes = protocol::SerializeResponse(response);
        message.insert(message.end(), bytes.begin(), bytes.end());
    }
    if (message.empty()) return;
    Network.Send(connection, std::move(message));
}

void Sessions::TurnAway(ConnectionId connection, NetworkException reason) {
    // Must come before Close, after which the listener ignores new messages.
    Send(connection, {ErrorResponse{reason}});
    Network.Close(connection);
    _players.erase(connection);
}

} // namespace localserver

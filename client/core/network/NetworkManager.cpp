/*
 * Keeps one WebSocket conversation with the game server going until it is stopped. `Connect`
 * repeats `RunCycle`, which makes a socket, converses over it, announces the end and pauses before
 * the next attempt. Requests enter a queue that outlives the sockets and is emptied by `SendLoop`,
 * while `ReceiveLoop` gathers whole messages and `DecodeMessage` passes their responses to
 * subscribers. The session key taken from a player response goes into the next handshake.
 */
#include "client/core/network/NetworkManager.h"

#include "client/core/network/ResizableArrayBufferWriter.h"
#include "engine/base/Log.h"
#include "engine/net/WebSocket.h"
#include "engine/tasks/Scheduler.h"
#include "protocol/MessageLog.h"
#include "protocol/Wire.h"

#include <unistd.h>

namespace client {

namespace {

// Both the buffer's first size and the least free space offered to each read.
constexpr int ReceiveChunkSize = 4096;

/// To be called while a failure is being handled. A stop is no failure.
void LogCurrentFailure(log::Level level) {
    // Rethrows the current exception to sort it by type. With none being handled, `throw;` would
    // end the program.
    try {
        throw;
    } catch (const Cancelled&) { // NOLINT(bugprone-empty-catch): a stop is no failure, and is not logged.
    } catch (const std::exception& failure) {
        // A named variable, because `make_format_args` binds to lvalues.
        const char* description = failure.what();
        log::Write(level, "{}", fmt::make_format_args(description));
    }
}

void Close(WebSocket& socket) {
    log::Info("Trying to correctly close websocket");
    socket.CloseOutput();
}

void AddSecretHeader(Headers& headers, const std::string& name, const std::string& prefix, const std::string& secret) {
    // An empty secret adds no header, as with the session key on a first connection.
    if (!Headers::IsValidValue(secret)) {
        log::Error("Leaving out the header {}, as it holds a control character", name);
    } else if (!secret.empty()) {
        headers.Add(name, prefix + secret);
    }
}

void LogReceived(const protocol::Decoded<IResponse>& decoded) {
    if (!log::IsEnabled(log::Level::Info)) return;

    const auto& [response, size] = decoded;
    log::Info("[Server]: {} ({}b) -> {}", response ? protocol::TypeName(*response) : "unknown", size,
              response ? protocol::ToLogText(*response) : "null");
}

} // namespace

NetworkManager::NetworkManager(std::string_view gameServer) : _gameServer(gameServer) {
    if (!_gameServer.IsWebSocket()) throw std::invalid_argument("The game server needs a ws:// or wss:// address");
}

NetworkManager::~NetworkManager() {
    // Called here because the base destructors run only after this class's members are gone.
    EndLifetime();
}

bool NetworkManager::IsConnected() const {
    return _webSocket && _webSocket->GetState() == WebSocket::State::Open;
}

Task<> NetworkManager::Connect(String token) {
    const auto stop = _stop.Restart();
    Token = std::move(token);
    // A new login starts without the old key. Reconnects within the loop below keep the key.
    _sessionKey.clear();

    while (!stop.IsCancelled()) co_await RunCycle();
}

void NetworkManager::Dispose() {
    log::Info("NetworkManager disposing");
    Disconnect();

    // At the application's end the loop has been cancelled already, and could not finish its cycle.
    if (const auto socket = _webSocket) {
        RunGuarded([&] { AnnounceEnd(socket); });
        Close(*socket);
    }
}

void NetworkManager::SendRequest(const IRequest& request) {
    try {
        const auto packet = std::make_shared<const protocol::Bytes>(protocol::SerializeRequest(request));
        _outgoingPackets.TryWrite(packet);

        if (!log::IsEnabled(log::Level::Info)) return;
        log::Info("[Client]: {} ({}b) -> {}", protocol::TypeName(request), packet->size(),
                  protocol::ToLogText(request));
    } catch (...) {
        // A request that cannot be serialized is logged and dropped; the caller sees no exception.
        LogCurrentFailure(log::Level::Info);
    }
}

Task<> NetworkManager::RunCycle() {
    const auto stop = _stop.Token();
    const auto socket = _webSocket = std::make_shared<WebSocket>();

    try {
        co_await Converse(socket);
    } catch (...) {
        LogCurrentFailure(log::Level::Error);
    }

    // A subscriber that fails here does not skip the pause, or the server would be flooded with attempts.
    try {
        AnnounceEnd(socket);
    } catch (...) {
        LogCurrentFailure(log::Level::Error);
    }

    if (stop.IsCancelled()) co_return Close(*socket);

    try {
        co_await WithCancellation(DelayRealtime(ReconnectPause), stop);
    } catch (const Cancelled&) { // NOLINT(bugprone-empty-catch): stopped during the pause, so no attempt follows.
    }
}

Task<> NetworkManager::Converse(Socket socket) {
    const auto stop = _stop.Token();

    log::Info("WS Connecting.\tthread: {}", gettid());
    // The headers are built for each attempt, so a changed token or session key takes effect here.
    co_await WithCancellation(socket->Connect(_gameServer, HandshakeHeaders()), stop);
    log::Info("WS Connected.\tthread: {}", gettid());
    Connected.Raise(*this);
    // A subscriber to `Connected` may have called `Disconnect`.
    stop.ThrowIfCancelled();

    CancellationSource cycle;
    // Declared after `cycle`, and so destroyed before it, since the callback refers to it.
    const auto stopping = stop.OnCancel([&cycle] { cycle.Cancel(); });
    // Not awaited: sending runs beside the receive loop, whose end is the end of the conversation.
    SendLoop(socket, cycle.Token()).Forget();

    try {
        co_await ReceiveLoop(socket, stop);
    } catch (...) {
        LogCurrentFailure(log::Level::Info);
    }
}

Task<> NetworkManager::SendLoop(Socket socket, CancellationToken cycle) {
    // Once the socket is closing, what is still queued waits for the next connection.
    while (socket->GetState() == WebSocket::State::Open) {
        const Packet packet = co_await _outgoingPackets.Read(cycle);
        try {
            for (std::span rest(*packet); !rest.empty();) {
                // A packet of 2500 bytes leaves as 1024, 1024 and 452, and only the last is sent
                // with `rest.empty()` true.
                const auto frame = rest.first(std::min(rest.size(), SendChunkSize));
                rest = rest.subspan(frame.size());
                co_await socket->Send(frame, rest.empty(), packet);
            }
        } catch (...) {
            LogCurrentFailure(log::Level::Info);
        }
    }
}

Task<> NetworkManager::ReceiveLoop(Socket socket, CancellationToken stop) {
    const auto buffer = std::make_shared<ResizableArrayBufferWriter<std::uint8_t>>(ReceiveChunkSize);
    while (!stop.IsCancelled()) {
        buffer->Clear();
        for (WebSocket::Piece piece; !piece.IsEndOfMessage; buffer->Advance(static_cast<int>(piece.Count))) {
            // The span is taken anew for each piece, as growing moves the array. After a piece of
            // 1000 bytes, 3096 of 4096 are free, so the buffer grows to 8192.
            piece = co_await socket->Receive(buffer->GetSpan(ReceiveChunkSize), buffer);
            if (piece.IsClose) co_return log::Info("Receive: close message");
        }

        log::Info("[Server]: got {}b frame", buffer->WrittenCount());
        // An unreadable message ends the conversation, and `RunCycle` then reconnects unless
        // stopped.
        if (!DecodeMessage(buffer->WrittenSpan())) co_return;
    }
}

Headers NetworkManager::HandshakeHeaders() const {
    Headers headers;
    AddSecretHeader(headers, "Authorization", "Bearer ", Token);
    AddSecretHeader(headers, "vnd.quorvel.sessionKey", "", _sessionKey);
    return headers;
}

void NetworkManager::AnnounceEnd(const Socket& socket) {
    // Done before the event, so subscribers find `IsConnected` false. The comparison spares a
    // socket that another cycle has put in place.
    if (_webSocket == socket) _webSocket.reset();

    log::Info("WS Disconnected.");
    Disconnected.Raise(*this);
}

bool NetworkManager::DecodeMessage(std::span<const std::uint8_t> message) {
    // A message may hold several responses. With sizes 12 and 18 in 30 bytes, `offset` goes 0, 12,
    // 30 and the loop ends.
    for (std::size_t offset = 0, index = 1; offset < message.size(); ++index) {
        protocol::Decoded<IResponse> decoded;
        try {
            decoded = protocol::DeserializeResponse(message.subspan(offset));
        } catch (const std::exception& failure) {
            log::Error("Can't deserialize packet with index {} (offset {}/{})", index, offset, message.size());
            log::Error("{}", failure.what());
            return false;
        }

        offset += decoded.Consumed;
        LogReceived(decoded);
        // The offset has moved on already, so an empty value is skipped and the next one read.
        if (!decoded.Value) continue;

        try {
            std::visit([this](const auto& response) { HandlePacket(response); }, *decoded.Value);
        } catch (...) {
            // Caught for each response, so the rest of the message is still handled.
            SubscriberFailed.Raise(
                fmt::format("{}: {}", protocol::TypeName(*decoded.Value), Describe(std::current_exception())));
        }
    }
    return true;
}

template <class Response>
void NetworkManager::HandlePacket(const Response& response) {
    if constexpr (std::is_same_v<Response, PlayerResponse>) {
        // Without a player, subscribers are not told and the key stays.
        if (!response.Player) return;
        _sessionKey = response.Player->SessionKey;
    } else if constexpr (std::is_same_v<Response, PingResponse>) {
        using Limits = std::numeric_limits<int>;
        const auto milliseconds = std::chrono::duration_cast<std::chrono::milliseconds>(response.Latency).count();
        // Clamped before narrowing: 3,000,000,000 ms becomes 2,147,483,647.
        _lastLatency = static_cast<int>(std::clamp<std::int64_t>(milliseconds, Limits::min(), Limits::max()));
        LatencyChanged.Raise(_lastLatency);
    } else if constexpr (std::is_same_v<Response, ErrorResponse>) {
        log::Info("Got error: {}", ToString(response.Exception));
        // The next handshake then leaves the session header out.
        if (response.Exception == NetworkException::SessionOutdated) _sessionKey.clear();
    }
    On<Response>().Raise(response);
}

} // namespace client

#pragma once

#include "engine/net/Headers.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "engine/tasks/Task.h"

#include <cstdint>
#include <span>

namespace engine {

/// One connection of a WebSocket client. Its tasks fail with `NetworkError`; destroying it cancels them and drops the
/// connection. One send and one receive may be under way at a time.
class WebSocket {
public:
    enum class State { None, Connecting, Open, CloseSent, Closed, Aborted };

    struct Piece {
        std::size_t Count = 0;
        bool IsEndOfMessage = false;
        /// The server closed the connection, and has been answered with status 1000.
        bool IsClose = false;
    };

    /// What owns the bytes of a send or receive. The socket holds on to it for as long as it may touch them.
    using Keeper = std::shared_ptr<const void>;

    WebSocket();
    WebSocket(const WebSocket&) = delete;
    WebSocket& operator=(const WebSocket&) = delete;
    ~WebSocket();

    State GetState() const;

    /// For `wss`, the server's certificate and host name are verified.
    Task<> Connect(const Url& url, const Headers& headers);

    /// Writes one frame of a binary message.
    Task<> Send(std::span<const std::uint8_t> frame, bool isEndOfMessage, Keeper keeper);

    /// Fills the region from its start with the next piece of a message. A text message is read as bytes, as a binary
    /// one is: its bytes need not be UTF-8.
    Task<Piece> Receive(std::span<std::uint8_t> region, Keeper keeper);

    /// Closes an open connection with status 1000. The frame goes out even if the socket is destroyed at once.
    void CloseOutput();

private:
    struct Connection;

    std::shared_ptr<detail::NetworkLoop> _loop;
    std::shared_ptr<Connection> _connection;
};

} // namespace engine

#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace localserver {

using ConnectionId = std::uint64_t;

/// What matters of an HTTP request or of a WebSocket's opening handshake. A missing header is empty.
struct Handshake {
    std::string Path;
    std::string Authorization;
    std::string SessionKey;
};

struct HttpAnswer {
    unsigned Status = 200;
    std::string Body = {};
};

/// HTTP and WebSocket on one port of 127.0.0.1. It does its work, and calls its handler, only inside `Poll`.
class Listener {
public:
    class Handler {
    public:
        virtual HttpAnswer OnGet(const Handshake& request) = 0;
        virtual void OnOpened(ConnectionId connection, const Handshake& handshake) = 0;
        virtual void OnMessage(ConnectionId connection, std::span<const std::uint8_t> message) = 0;
        virtual void OnClosed(ConnectionId connection) = 0;

    protected:
        ~Handler() = default;
    };

    /// Port 0 picks a free one. Throws when the port is taken.
    Listener(std::uint16_t port, Handler& handler);
    ~Listener();

    std::uint16_t Port() const;

    /// Does what is ready, waiting up to `patience` for the first of it. False when there was nothing to do.
    bool Poll(std::chrono::milliseconds patience);

    void Send(ConnectionId connection, std::vector<std::uint8_t> message);

    /// Sends what is queued, then a close frame. No further message of that connection is handed on.
    void Close(ConnectionId connection);

    /// Cuts the connection without a word.
    void Drop(ConnectionId connection);

private:
    class Connection;
    struct State;

    std::unique_ptr<State> _state;
};

} // namespace localserver

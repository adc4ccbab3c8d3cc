#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

/// A bare server on loopback that shows a test every header and frame, and answers with exactly the bytes it is given.
/// It serves one connection at a time, accepts WebSocket upgrades by itself, and works only when polled.
class ScriptedServer {
public:
    enum class Opcode : std::uint8_t { Continuation = 0, Text = 1, Binary = 2, Close = 8 };

    struct Frame {
        Opcode Type = Opcode::Binary;
        bool IsFinal = true;
        std::string Payload;

        bool operator==(const Frame&) const = default;
    };

    ScriptedServer();
    ~ScriptedServer();

    /// "ws://127.0.0.1:40123/"
    std::string Address(std::string_view scheme, std::string_view host = "127.0.0.1") const;

    /// From now on speaks TLS, with a new self-signed certificate for the host. Returns the certificate as PEM.
    std::string UseTls(const std::string& host);

    /// Until then, connections are refused.
    void Listen();

    /// False when there was nothing to do.
    bool Poll();

    /// The frames that it reads hold at most 65,535 bytes.
    void Send(const Frame& frame);
    void SendRaw(std::string_view bytes);
    void Drop();

    /// The start line and headers of every request so far.
    std::vector<std::string> Requests;
    std::vector<Frame> Frames;

private:
    struct Sockets;

    void ReadRequest();
    bool ReadFrame();

    std::unique_ptr<Sockets> _sockets;
    std::string _input;
    bool _isUpgraded = false;
};

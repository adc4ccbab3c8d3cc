#pragma once

#include "client/core/network/INetworkManager.h"
#include "engine/net/Url.h"
#include "engine/tasks/Channel.h"

#include <span>

namespace engine {
class Headers;
class WebSocket;
} // namespace engine

namespace client {

/// The WebSocket connection to the game server.
class NetworkManager final : public INetworkManager, public Owner {
public:
    static constexpr std::size_t SendChunkSize = 1024;
    static constexpr std::chrono::milliseconds ReconnectPause{3000};

    /// Throws `std::invalid_argument` for a malformed address.
    explicit NetworkManager(std::string_view gameServer);
    ~NetworkManager() override;

    bool IsConnected() const override;
    int LastLatency() const override { return _lastLatency; }
    Task<> Connect(String token) override;
    void Disconnect() override { _stop.Cancel(); }
    void SendRequest(const IRequest& request) override;

    void Dispose();

    /// A subscriber's failure is not logged and harms no later response; this is the only trace of it.
    Event<const std::string&> SubscriberFailed;

private:
    using Packet = std::shared_ptr<const std::vector<std::uint8_t>>;
    using Socket = std::shared_ptr<WebSocket>;

    Task<> RunCycle();
    Task<> Converse(Socket socket);
    Task<> SendLoop(Socket socket, CancellationToken cycle);
    Task<> ReceiveLoop(Socket socket, CancellationToken stop);

    Headers HandshakeHeaders() const;
    void AnnounceEnd(const Socket& socket);

    /// False when a value cannot be read.
    bool DecodeMessage(std::span<const std::uint8_t> message);

    template <class Response>
    void HandlePacket(const Response& response);

    Url _gameServer;
    Channel<Packet> _outgoingPackets;
    CancellationSource _stop;
    std::string _sessionKey;
    /// Null between cycles.
    Socket _webSocket;
    int _lastLatency = 0;
};

} // namespace client

#pragma once

#include "engine/net/WebSocket.h"
#include "protocol/messages/Requests.h"
#include "protocol/messages/Responses.h"

#include <string>
#include <vector>

namespace support {

class Harness;

/// A player who speaks the protocol over a real socket without the game around it.
class RemotePlayer final : public engine::Owner {
public:
    /// Connects, and waits a frame for the server's greeting.
    RemotePlayer(Harness& harness, std::uint16_t port, const std::string& token, const std::string& sessionKey = {});
    ~RemotePlayer() { EndLifetime(); }

    /// Each waits a frame for the answer.
    void Send(const EVCommon::IRequest& request);
    void SendBytes(std::vector<std::uint8_t> message);

    bool IsConnected() const { return _socket.GetState() == engine::WebSocket::State::Open; }

    /// The responses of that type that have not been taken yet.
    template <class Response>
    std::vector<Response> Take() {
        std::vector<Response> taken;
        std::erase_if(Responses, [&](const EVCommon::IResponse& response) {
            const auto* match = std::get_if<Response>(&response);
            if (match) taken.push_back(*match);
            return match != nullptr;
        });
        return taken;
    }

    /// The latest of them; throws when there is none.
    template <class Response>
    Response TakeLast() {
        const auto taken = Take<Response>();
        if (taken.empty()) throw std::runtime_error(std::string("The server sent no ") + typeid(Response).name());
        return taken.back();
    }

    std::vector<EVCommon::IResponse> Responses;

private:
    engine::Task<> Receive();

    Harness& _harness;
    engine::WebSocket _socket;
};

} // namespace support

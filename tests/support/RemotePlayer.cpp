/*
 * Drives one WebSocket connection from the test's thread. The constructor connects and starts a
 * receive loop that stays suspended between frames. Sending hands bytes to the socket and steps
 * the harness once, which gives the loop a chance to append decoded responses to `Responses`,
 * where the header's `Take` removes them.
 */
#include "tests/support/RemotePlayer.h"

#include "engine/net/Network.h"
#include "protocol/Wire.h"
#include "tests/support/Harness.h"

#include <fmt/core.h>

namespace support {

using namespace engine;

RemotePlayer::RemotePlayer(Harness& harness, std::uint16_t port, const std::string& token,
                           const std::string& sessionKey)
    : _harness(harness) {
    Headers headers;
    headers.Add("Authorization", "Bearer " + token);
    if (!sessionKey.empty()) headers.Add("vnd.quorvel.sessionKey", sessionKey);

    const Task<> connecting = _socket.Connect(Url(fmt::format("ws://127.0.0.1:{}/", port)), headers);
    _harness.StepUntil([&] { return connecting.IsDone(); });
    connecting.Result();

    Receive().Forget();
    _harness.Step();
}

void RemotePlayer::Send(const EVCommon::IRequest& request) {
    SendBytes(protocol::SerializeRequest(request));
}

void RemotePlayer::SendBytes(std::vector<std::uint8_t> message) {
    // The vector is shared and handed over beside its bytes, so that a send still under way can
    // hold on to them after this function has returned or thrown.
    const auto bytes = std::make_shared<std::vector<std::uint8_t>>(std::move(message));
    const Task<> sending = _socket.Send(*bytes, true, bytes);
    _harness.Step();
    sending.Result();
}

Task<> RemotePlayer::Receive() try {
    const auto buffer = std::make_shared<std::vector<std::uint8_t>>(4096);
    std::vector<std::uint8_t> message;

    for (auto piece = WebSocket::Piece(); !piece.IsClose;) {
        piece = co_await _socket.Receive(*buffer, buffer);
        // Pieces gather here until the last one, since a response may be split between them.
        message.insert(message.end(), buffer->data(), buffer->data() + piece.Count);
        if (!piece.IsEndOfMessage) continue;

        // One message may hold several responses back to back; each decoding tells how many bytes
        // to skip.
        for (std::span<const std::uint8_t> rest = message; !rest.empty();) {
            auto [response, size] = protocol::DeserializeResponse(rest);
            Responses.push_back(*response);
            rest = rest.subspan(size);
        }
        message.clear();
    }
} catch (const NetworkError&) {
    // A cut connection shows in `IsConnected`.
    co_return;
}

} // namespace support

#pragma once

#include <cstdint>
#include <span>

namespace engine {

/// Follows what a WebSocket server sends, from its answer to the handshake on, and marks each text message as a
/// binary one. The socket library closes the connection over a text message that is not UTF-8, and servers may send
/// MessagePack as text: this way a message's bytes are taken as they are, whatever its type.
class TextAsBinary {
public:
    /// Takes the next bytes from the server, in order, and changes them in place.
    void Pass(std::span<std::uint8_t> bytes);

private:
    enum class Part { Handshake, Opcode, Length, ExtendedLength, Mask, Payload };

    void Take(std::uint8_t& byte);
    void EndLength();
    void StartPayload();

    Part _part = Part::Handshake;
    /// Of the blank line that ends the handshake's answer.
    int _matched = 0;
    /// Of the extended length or the masking key.
    int _bytesLeft = 0;
    bool _isMasked = false;
    std::uint64_t _payloadLeft = 0;
};

} // namespace engine

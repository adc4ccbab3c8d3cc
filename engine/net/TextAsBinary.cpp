/*
 * Walks a server's byte stream one frame field at a time and rewrites the opcode of text frames in
 * place. Pass hands header bytes singly to Take, which moves _part on, and jumps over payloads in
 * bulk. All progress lives in the members, so a header or payload may be split between calls at
 * any byte, but each byte must be passed exactly once and in order.
 */
#include "engine/net/TextAsBinary.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr std::array<std::uint8_t, 4> EndOfHandshake{'\r', '\n', '\r', '\n'};
constexpr std::uint8_t OpcodeBits = 0x0f, TextOpcode = 0x1, BinaryOpcode = 0x2;
constexpr std::uint8_t MaskBit = 0x80, LengthBits = 0x7f;
constexpr std::uint8_t TwoByteLength = 126, EightByteLength = 127;
constexpr int MaskingKeyBytes = 4;

} // namespace

void TextAsBinary::Pass(std::span<std::uint8_t> bytes) {
    while (!bytes.empty()) {
        if (_part == Part::Payload) {
            // The minimum is taken in 64 bits and never exceeds the span's size, so the cast loses
            // nothing.
            const auto skipped = static_cast<std::size_t>(std::min<std::uint64_t>(_payloadLeft, bytes.size()));
            bytes = bytes.subspan(skipped);
            _payloadLeft -= skipped;
            if (_payloadLeft == 0) _part = Part::Opcode;
        } else {
            Take(bytes.front());
            bytes = bytes.subspan(1);
        }
    }
}

void TextAsBinary::Take(std::uint8_t& byte) {
    switch (_part) {
    case Part::Handshake:
        // A mismatch can only restart the blank line with a carriage return.
        _matched = byte == EndOfHandshake.at(_matched) ? _matched + 1 : byte == '\r' ? 1 : 0;
        if (_matched == static_cast<int>(EndOfHandshake.size())) _part = Part::Opcode;
        break;
    // Only the low four bits change, which keeps the end-of-message flag: 0x81 becomes 0x82.
    case Part::Opcode:
        // A continuation keeps the type of its message's first frame, so only that is changed.
        if ((byte & OpcodeBits) == TextOpcode) byte = (byte & ~OpcodeBits) | BinaryOpcode;
        _part = Part::Length;
        break;
    case Part::Length:
        _isMasked = (byte & MaskBit) != 0;
        _payloadLeft = byte & LengthBits;
        _bytesLeft = _payloadLeft == TwoByteLength ? 2 : _payloadLeft == EightByteLength ? 8 : 0;
        if (_bytesLeft > 0) {
            // 126 and 127 are only markers; the true length is gathered from zero.
            _payloadLeft = 0;
            _part = Part::ExtendedLength;
        } else {
            EndLength();
        }
        break;
    case Part::ExtendedLength:
        // The most significant byte comes first: 0x01 and then 0x00 give 256.
        _payloadLeft = _payloadLeft << 8 | byte;
        if (--_bytesLeft == 0) EndLength();
        break;
    case Part::Mask:
        if (--_bytesLeft == 0) StartPayload();
        break;
    case Part::Payload: break;
    }
}

void TextAsBinary::EndLength() {
    if (_isMasked) {
        _bytesLeft = MaskingKeyBytes;
        _part = Part::Mask;
    } else {
        StartPayload();
    }
}

void TextAsBinary::StartPayload() {
    _part = _payloadLeft > 0 ? Part::Payload : Part::Opcode;
}

} // namespace engine

#pragma once

#include "protocol/Bytes.h"
#include "protocol/Settings.h"

#include <string>

namespace protocol {

/// A cursor over MessagePack from an untrusted source. It takes every form of the kind asked for, checks each count
/// and length against the bytes at hand, and throws `FormatError` otherwise.
class WireReader {
public:
    enum class Kind { Nil, Bool, Integer, Float, String, Binary, Array, Map, Extension };

    struct Extension {
        std::int8_t Type;
        ByteView Payload;
    };

    /// `within` names the bytes in errors when they are not the message itself.
    explicit WireReader(ByteView bytes, const char* within = "") : _bytes(bytes), _within(within) {}

    std::size_t Position() const { return _position; }
    ByteView Rest() const { return _bytes.subspan(_position); }
    Kind PeekKind() const;

    /// Consumes the next value only if it is nil.
    bool TryReadNil();
    bool ReadBool();
    std::int32_t ReadInt32();
    std::int64_t ReadInt64();
    /// What is not UTF-8 becomes the replacement character.
    std::string ReadString();
    ByteView ReadBinary();
    Extension ReadExtension();
    std::size_t ReadArrayHeader();
    std::size_t ReadMapHeader();
    void Skip() { Skip(Options.MaxDepth); }

    /// To be called before making room for that many elements: one byte here can become a whole record in memory.
    void CountElements(std::size_t count);

    [[noreturn]] void Fail(const std::string& reason) const;

private:
    static constexpr auto Options = EVCommon::Settings::GetMessagePackSerializerOptions();

    std::uint8_t Peek() const;
    std::uint8_t TakeMarker(Kind expected);
    ByteView Take(std::size_t length);
    std::uint64_t TakeBigEndian(int widthStep);
    ByteView TakeStringBytes();
    std::size_t TakeCount(Kind kind, std::uint8_t fixMarker, std::uint8_t marker16);
    void Skip(int depthLeft);

    ByteView _bytes;
    const char* _within;
    std::size_t _position = 0;
    std::size_t _elementsLeft = Options.MaxElements;
};

} // namespace protocol

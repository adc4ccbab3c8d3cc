#pragma once

#include "protocol/Bytes.h"

#include <string_view>

namespace protocol {

/// Appends MessagePack values, each in its shortest form unless its name says otherwise.
class WireWriter {
public:
    void WriteNil();
    void WriteBool(bool value);
    void WriteInteger(std::int64_t value);
    /// Always five bytes.
    void WriteFixedInt32(std::int32_t value);
    void WriteString(std::string_view text);
    void WriteBinary(ByteView bytes);
    void WriteArrayHeader(std::size_t count);
    void WriteMapHeader(std::size_t count);
    void WriteExtensionHeader(std::int8_t type, std::size_t length);
    void WriteRaw(ByteView bytes);

    Bytes Take() { return std::move(_bytes); }

private:
    void WriteMarked(int marker, std::uint64_t value, int width);
    void WriteLength(std::uint8_t marker8, std::size_t length);
    void WriteCount(std::uint8_t fixMarker, std::uint8_t marker16, std::size_t count);

    Bytes _bytes;
};

} // namespace protocol

/*
 * Builds a MessagePack message by appending to `_bytes`. Integers, lengths and counts choose their
 * marker by size, and `WriteMarked` puts the number behind it, high byte first. The array, map and
 * extension headers carry no content: the caller then writes exactly as many elements, pairs or
 * payload bytes as it announced.
 */
#include "protocol/wire/WireWriter.h"

#include "protocol/wire/Marker.h"

#include <bit>
#include <utility>

namespace protocol {

namespace {

constexpr std::int64_t MinFixInt = -32;
constexpr std::size_t MaxFixCount = 15;
constexpr std::size_t MaxFixStrLength = 31;
constexpr std::size_t MaxFixExtLength = 16;

/// Which of the widths 1, 2, 4 and 8 first holds the value, as 0 to 3.
template <class Byte, class Short, class Long>
int WidthStep(auto value) {
    return std::in_range<Byte>(value) ? 0 : std::in_range<Short>(value) ? 1 : std::in_range<Long>(value) ? 2 : 3;
}

int UnsignedStep(std::uint64_t value) {
    return WidthStep<std::uint8_t, std::uint16_t, std::uint32_t>(value);
}

} // namespace

void WireWriter::WriteNil() {
    _bytes.push_back(Marker::Nil);
}

void WireWriter::WriteBool(bool value) {
    _bytes.push_back(value ? Marker::True : Marker::False);
}

void WireWriter::WriteInteger(std::int64_t value) {
    // Numbers from -32 to 127 are their own marker: -1 becomes 0xFF.
    if (value >= MinFixInt && value < Marker::FixMap) return _bytes.push_back(static_cast<std::uint8_t>(value));

    // The step selects both marker and width: 300 has step 1, so `UInt16` and the two bytes 01 2C.
    // Negative numbers count from `Int8`, so -200 gives `Int16`.
    const int step = value < 0 ? WidthStep<std::int8_t, std::int16_t, std::int32_t>(value) : UnsignedStep(value);
    WriteMarked((value < 0 ? Marker::Int8 : Marker::UInt8) + step, value, 1 << step);
}

void WireWriter::WriteFixedInt32(std::int32_t value) {
    WriteMarked(Marker::Int32, value, 4);
}

void WireWriter::WriteString(std::string_view text) {
    if (text.size() <= MaxFixStrLength)
        _bytes.push_back(Marker::FixStr + text.size());
    else
        WriteLength(Marker::Str8, text.size());
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void WireWriter::WriteBinary(ByteView bytes) {
    WriteLength(Marker::Bin8, bytes.size());
    WriteRaw(bytes);
}

void WireWriter::WriteArrayHeader(std::size_t count) {
    WriteCount(Marker::FixArray, Marker::Array16, count);
}

void WireWriter::WriteMapHeader(std::size_t count) {
    WriteCount(Marker::FixMap, Marker::Map16, count);
}

void WireWriter::WriteExtensionHeader(std::int8_t type, std::size_t length) {
    // Fixed markers exist only for the lengths 1, 2, 4, 8 and 16: 8 has three trailing zero bits,
    // which leads to `FixExt8`. A length of 0 or 5 has no such marker and takes `Ext8`.
    if (length <= MaxFixExtLength && std::has_single_bit(length))
        _bytes.push_back(Marker::FixExt1 + std::countr_zero(length));
    else
        WriteLength(Marker::Ext8, length);
    _bytes.push_back(type);
}

void WireWriter::WriteRaw(ByteView bytes) {
    _bytes.insert(_bytes.end(), bytes.begin(), bytes.end());
}

void WireWriter::WriteMarked(int marker, std::uint64_t value, int width) {
    _bytes.push_back(marker);
    // A negative number arrives sign-extended to 64 bits, and its low bytes are the narrower form:
    // -200 in two bytes is FF 38.
    for (int byte = width - 1; byte >= 0; --byte) _bytes.push_back(static_cast<std::uint8_t>(value >> (8 * byte)));
}

void WireWriter::WriteLength(std::uint8_t marker8, std::size_t length) {
    const int step = UnsignedStep(length);
    WriteMarked(marker8 + step, length, 1 << step);
}

void WireWriter::WriteCount(std::uint8_t fixMarker, std::uint8_t marker16, std::size_t count) {
    // Up to 15 the count sits in the low bits of the marker. There is no 8-bit form, so 16 already
    // takes two bytes.
    if (count <= MaxFixCount) return _bytes.push_back(fixMarker + count);
    if (std::in_range<std::uint16_t>(count)) return WriteMarked(marker16, count, 2);
    WriteMarked(marker16 + 1, count, 4);
}

} // namespace protocol

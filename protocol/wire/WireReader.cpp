/*
 * Decodes MessagePack by moving `_position` forward through one run of bytes. Except for nil, the
 * typed reads go through `TakeMarker`, which compares the kind that `PeekKind` derives from the
 * marker with the expected one; `Take` and `TakeBigEndian` then consume what follows. Views
 * returned by `Take` point into the reader's bytes, so those must outlive them. Array and map
 * headers yield only a count, and the caller then reads that many elements or pairs. Errors end in
 * `Fail`, which throws with the current position.
 */
#include "protocol/wire/WireReader.h"

#include "protocol/FormatError.h"
#include "protocol/wire/Marker.h"
#include "protocol/wire/Utf8.h"

#include <array>
#include <utility>

namespace protocol {

namespace {

std::string NameOf(WireReader::Kind kind) {
    // The value of `Kind` is the index, so the names must stand in the order of its enumerators.
    static constexpr std::array Names{"nil",          "a boolean", "an integer", "a float",     "a string",
                                      "a byte array", "an array",  "a map",      "an extension"};
    return Names[static_cast<std::size_t>(kind)];
}

} // namespace

WireReader::Kind WireReader::PeekKind() const {
    const std::uint8_t marker = Peek();
    // The comparisons run up the marker range, so each relies on those before it: 0x95 is not
    // below `FixArray` but is below `FixStr`, hence an array. Single-byte integers lie at both
    // ends, 0x00 to 0x7F and 0xE0 to 0xFF.
    if (marker < Marker::FixMap || marker >= Marker::NegativeFixInt) return Kind::Integer;
    if (marker < Marker::FixArray) return Kind::Map;
    if (marker < Marker::FixStr) return Kind::Array;
    if (marker < Marker::Nil) return Kind::String;
    if (marker == Marker::Nil) return Kind::Nil;
    if (marker < Marker::False) Fail("The byte C1 starts no value.");
    if (marker <= Marker::True) return Kind::Bool;
    if (marker <= Marker::Bin32) return Kind::Binary;
    if (marker <= Marker::Ext32) return Kind::Extension;
    if (marker <= Marker::Float64) return Kind::Float;
    if (marker <= Marker::Int64) return Kind::Integer;
    if (marker <= Marker::FixExt16) return Kind::Extension;
    if (marker <= Marker::Str32) return Kind::String;
    return marker <= Marker::Array32 ? Kind::Array : Kind::Map;
}

bool WireReader::TryReadNil() {
    if (Peek() != Marker::Nil) return false;
    ++_position;
    return true;
}

bool WireReader::ReadBool() {
    return TakeMarker(Kind::Bool) == Marker::True;
}

std::int32_t WireReader::ReadInt32() {
    const std::int64_t value = ReadInt64();
    if (!std::in_range<std::int32_t>(value)) Fail("An integer does not fit 32 bits.");
    return static_cast<std::int32_t>(value);
}

std::int64_t WireReader::ReadInt64() {
    const std::uint8_t marker = TakeMarker(Kind::Integer);
    // The marker is itself the number: 0x7F is 127, and 0xE0 read as signed is -32.
    if (marker < Marker::FixMap || marker >= Marker::NegativeFixInt) return static_cast<std::int8_t>(marker);

    if (marker <= Marker::UInt64) {
        // The distance from the narrowest marker is the width step: `UInt32` gives 2, so four
        // bytes.
        const std::uint64_t value = TakeBigEndian(marker - Marker::UInt8);
        if (!std::in_range<std::int64_t>(value)) Fail("An integer does not fit 64 bits.");
        return static_cast<std::int64_t>(value);
    }

    // Shifting up and down again spreads the sign.
    const int step = marker - Marker::Int8;
    // `Int16` has step 1 and 48 unused bits: FF FE becomes 0xFFFE000000000000, and the signed
    // shift down gives -2.
    const int unusedBits = 64 - (8 << step);
    return static_cast<std::int64_t>(TakeBigEndian(step) << unusedBits) >> unusedBits;
}

std::string WireReader::ReadString() {
    return DecodeUtf8(TakeStringBytes());
}

ByteView WireReader::ReadBinary() {
    return Take(TakeBigEndian(TakeMarker(Kind::Binary) - Marker::Bin8));
}

WireReader::Extension WireReader::ReadExtension() {
    const std::uint8_t marker = TakeMarker(Kind::Extension);
    // A fixed form holds its length in the marker: `FixExt8` gives 1 << 3 = 8. In both forms the
    // type byte stands between the length and the payload, so the three must be taken in this
    // order.
    const std::size_t length =
        marker >= Marker::FixExt1 ? 1u << (marker - Marker::FixExt1) : TakeBigEndian(marker - Marker::Ext8);
    const auto type = static_cast<std::int8_t>(Take(1).front());
    return {type, Take(length)};
}

std::size_t WireReader::ReadArrayHeader() {
    return TakeCount(Kind::Array, Marker::FixArray, Marker::Array16);
}

std::size_t WireReader::ReadMapHeader() {
    return TakeCount(Kind::Map, Marker::FixMap, Marker::Map16);
}

void WireReader::CountElements(std::size_t count) {
    // Comparing first keeps the unsigned budget from wrapping below zero. Reading a header does
    // not charge it; that is left to the caller.
    if (count > _elementsLeft) Fail("The value holds too many elements.");
    _elementsLeft -= count;
}

void WireReader::Fail(const std::string& reason) const {
    throw FormatError(reason, "byte " + std::to_string(_position) + _within);
}

std::uint8_t WireReader::Peek() const {
    if (_position == _bytes.size()) Fail("The data ends where a value should start.");
    return _bytes[_position];
}

std::uint8_t WireReader::TakeMarker(Kind expected) {
    // A mismatch leaves the position on the marker, so the error names the byte where the value
    // starts.
    if (PeekKind() != expected) Fail("Expected " + NameOf(expected) + " but found " + NameOf(PeekKind()) + ".");
    return _bytes[_position++];
}

ByteView WireReader::Take(std::size_t length) {
    // The position moves only after this check, so it cannot pass the end.
    if (length > Rest().size()) Fail("The data ends inside a value.");
    const ByteView taken = Rest().first(length);
    _position += length;
    return taken;
}

std::uint64_t WireReader::TakeBigEndian(int widthStep) {
    std::uint64_t value = 0;
    for (const std::uint8_t byte : Take(std::size_t{1} << widthStep)) value = value << 8 | byte;
    return value;
}

ByteView WireReader::TakeStringBytes() {
    const std::uint8_t marker = TakeMarker(Kind::String);
    return Take(marker < Marker::Nil ? marker - Marker::FixStr : TakeBigEndian(marker - Marker::Str8));
}

std::size_t WireReader::TakeCount(Kind kind, std::uint8_t fixMarker, std::uint8_t marker16) {
    const std::uint8_t marker = TakeMarker(kind);
    // Counts have no 8-bit form, hence the + 1: `Array16` gives step 1, two bytes, and `Array32`
    // gives step 2, four bytes.
    const std::size_t count = marker < marker16 ? marker - fixMarker : TakeBigEndian(marker - marker16 + 1);
    // An element takes at least one byte, so a larger count cannot be true. It is refused here,
    // before a caller makes room for it.
    if (count > Rest().size()) Fail("A count exceeds the bytes that are left.");
    return count;
}

void WireReader::Skip(int depthLeft) {
    // Each level of nesting spends one, which bounds the recursion. With 1 left, a number or an
    // empty array still passes, but a child fails.
    if (depthLeft == 0) Fail("The value is nested too deeply.");

    std::size_t children = 0;
    switch (PeekKind()) {
    case Kind::Nil:
    case Kind::Bool: Take(1); break;
    case Kind::Float: Take(Take(1).front() == Marker::Float32 ? 4 : 8); break;
    case Kind::Integer:
        // Even one that does not fit can be skipped.
        if (Peek() == Marker::UInt64)
            Take(1 + 8);
        else
            ReadInt64();
        break;
    case Kind::String: TakeStringBytes(); break;
    case Kind::Binary: ReadBinary(); break;
    case Kind::Extension: ReadExtension(); break;
    case Kind::Array: children = ReadArrayHeader(); break;
    // Each entry is a key and a value, so a map of 3 has 6 children.
    case Kind::Map: children = 2 * ReadMapHeader(); break;
    }
    for (; children > 0; --children) Skip(depthLeft - 1);
}

} // namespace protocol

/*
 * Writes and reads the leaf values of records, with one compile-time branch for each type. The
 * reading branch of a type must mirror its writing branch. Timestamps pass through `Pack` and
 * `Unpack`, which fold the kind into the number, and guids through `SwapGroups`, which serves both
 * directions.
 */
#include "protocol/wire/BuiltinFormatter.h"

#include "protocol/LocalTime.h"

#include <algorithm>

namespace protocol {

using namespace EVCommon;

namespace {

// A timestamp is packed as its ticks, with its kind in the two top bits.
constexpr std::int64_t UtcBit = std::int64_t{1} << 62;
// This is the sign bit, so a packed local time is a negative number.
constexpr std::int64_t LocalBit = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t TicksMask = UtcBit - 1;

std::int64_t Pack(Timestamp time) {
    // Local time travels as UTC. The subtraction can fall below zero, and the mask then wraps it:
    // tick 10 with an offset of 30 gives -20, stored as 2^62 - 20.
    if (time.Kind == TimeKind::Local) return ((time.Ticks - UtcOffsetOf(time).count()) & TicksMask) | LocalBit;
    return (time.Ticks & TicksMask) | (time.Kind == TimeKind::Utc ? UtcBit : 0);
}

Timestamp Unpack(std::int64_t packed) {
    const std::int64_t ticks = packed & TicksMask;
    // The local bit is tested first, so the UTC bit is ignored when both are set.
    if (!(packed & LocalBit)) return {ticks, packed & UtcBit ? TimeKind::Utc : TimeKind::Unspecified};

    // In UTC the first local day of the calendar can lie before tick 0, and then it has wrapped round.
    const bool hasWrapped = ticks > UtcBit - TimeSpan(std::chrono::days(1)).count();
    // Undoes the wrap: 2^62 - 20 becomes -20 again before the local offset is applied.
    return ToLocalTime(hasWrapped ? ticks - UtcBit : ticks);
}

/// Between the text order and the wire's, in which the first three groups are little-endian.
Guid SwapGroups(Guid id) {
    // Reversing is its own inverse, so the same function encodes and decodes. The groups are 4, 2
    // and 2 bytes long, and later bytes stay as they are.
    const auto first = id.Bytes.begin();
    std::reverse(first, first + 4);
    std::reverse(first + 4, first + 6);
    std::reverse(first + 6, first + 8);
    return id;
}

Guid ReadGuid(WireReader& reader) {
    Guid id;
    const ByteView bytes = reader.ReadBinary();
    // The check must precede the copy, which goes by the source's length and not by the room in
    // `id`.
    if (bytes.size() != id.Bytes.size()) reader.Fail("Invalid Guid Size.");
    std::ranges::copy(bytes, id.Bytes.begin());
    return SwapGroups(id);
}

} // namespace

template <Builtin T>
void BuiltinFormatter<T>::Serialize(WireWriter& writer, const T& value) {
    if constexpr (std::same_as<T, int>) writer.WriteInteger(value);
    if constexpr (std::same_as<T, bool>) writer.WriteBool(value);
    if constexpr (std::same_as<T, std::string>) writer.WriteString(value);
    // Nil keeps an absent string distinct from an empty one.
    if constexpr (std::same_as<T, String>) value.has_value() ? writer.WriteString(value) : writer.WriteNil();
    if constexpr (std::same_as<T, Guid>) writer.WriteBinary(SwapGroups(value).Bytes);
    if constexpr (std::same_as<T, Timestamp>) writer.WriteInteger(Pack(value));
    if constexpr (std::same_as<T, TimeSpan>) writer.WriteInteger(value.count());
}

template <Builtin T>
T BuiltinFormatter<T>::Deserialize(WireReader& reader) {
    if constexpr (std::same_as<T, int>) return reader.ReadInt32();
    if constexpr (std::same_as<T, bool>) return reader.ReadBool();
    if constexpr (std::same_as<T, std::string>) return reader.ReadString();
    if constexpr (std::same_as<T, String>) return reader.TryReadNil() ? String() : String(reader.ReadString());
    if constexpr (std::same_as<T, Guid>) return ReadGuid(reader);
    if constexpr (std::same_as<T, Timestamp>) return Unpack(reader.ReadInt64());
    if constexpr (std::same_as<T, TimeSpan>) return TimeSpan(reader.ReadInt64());
}

// The template bodies are visible in this file alone, so a type added to `Builtin` also needs an
// instantiation here, or its users fail to link.
template struct BuiltinFormatter<int>;
template struct BuiltinFormatter<bool>;
template struct BuiltinFormatter<std::string>;
template struct BuiltinFormatter<String>;
template struct BuiltinFormatter<Guid>;
template struct BuiltinFormatter<Timestamp>;
template struct BuiltinFormatter<TimeSpan>;

} // namespace protocol

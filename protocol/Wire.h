#pragma once

#include "protocol/Bytes.h"
#include "protocol/FormatError.h"
#include "rules/base/Optional.h"

namespace EVCommon {
struct IRequest;
struct IResponse;
} // namespace EVCommon

// The MessagePack form. Reading takes one value from the front of the bytes; it throws `FormatError` when they are
// malformed and then yields nothing.
namespace protocol {

template <class T>
struct Decoded {
    /// Absent for nil and for a union key that this version does not know.
    EVCommon::Optional<T> Value;
    /// Where the next value starts.
    std::size_t Consumed = 0;
};

Bytes SerializeRequest(const EVCommon::IRequest& request, Compression compression = Compression::Lz4Block);
Decoded<EVCommon::IRequest> DeserializeRequest(ByteView bytes);

Bytes SerializeResponse(const EVCommon::IResponse& response, Compression compression = Compression::Lz4Block);
Decoded<EVCommon::IResponse> DeserializeResponse(ByteView bytes);

/// For a value on its own, such as an `AbstractCommand` or a `CombatStateSnapshot`; wire/WireRecords.cpp lists them.
template <class T>
struct WireCodec {
    static Bytes Serialize(const T& value, Compression compression = Compression::Lz4Block);
    static Decoded<T> Deserialize(ByteView bytes);
};

} // namespace protocol

/*
 * Passes responses to `WireCodec` for `IResponse` in both directions; compression is chosen only
 * when writing, as reading takes just the bytes.
 */
#include "protocol/layouts/ResponseLayouts.h"
#include "protocol/wire/GeneratedResolver.h"

namespace protocol {

Bytes SerializeResponse(const EVCommon::IResponse& response, Compression compression) {
    return WireCodec<EVCommon::IResponse>::Serialize(response, compression);
}

Decoded<EVCommon::IResponse> DeserializeResponse(ByteView bytes) {
    return WireCodec<EVCommon::IResponse>::Deserialize(bytes);
}

} // namespace protocol

/*
 * Passes requests to `WireCodec` for `IRequest` in both directions; compression is chosen only
 * when writing, as reading takes just the bytes.
 */
#include "protocol/layouts/RequestLayouts.h"
#include "protocol/wire/GeneratedResolver.h"

namespace protocol {

Bytes SerializeRequest(const EVCommon::IRequest& request, Compression compression) {
    return WireCodec<EVCommon::IRequest>::Serialize(request, compression);
}

Decoded<EVCommon::IRequest> DeserializeRequest(ByteView bytes) {
    return WireCodec<EVCommon::IRequest>::Deserialize(bytes);
}

} // namespace protocol

#include "protocol/MessageLog.h"
#include "protocol/Wire.h"
#include "protocol/messages/Requests.h"
#include "protocol/messages/Responses.h"

#include <cstdlib>

namespace {

using namespace protocol;

/// The input is either refused, or it can be logged and what is written for it reads back the same.
void Check(ByteView input, auto deserialize, auto serialize) {
    decltype(deserialize(input)) read;
    try {
        read = deserialize(input);
    } catch (const FormatError&) {
        return;
    }
    if (read.Consumed == 0 || read.Consumed > input.size()) std::abort();
    if (!read.Value) return;

    ToLogText(*read.Value);
    const auto again = deserialize(serialize(*read.Value, Compression::Lz4Block));
    if (serialize(*again.Value, Compression::None) != serialize(*read.Value, Compression::None)) std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Check({data, size}, DeserializeRequest, SerializeRequest);
    Check({data, size}, DeserializeResponse, SerializeResponse);
    return 0;
}

#pragma once

#include "protocol/Bytes.h"

#include <optional>

namespace protocol {

class WireReader;

/// Wraps a value as one LZ4 block in an extension, unless it is too short to bother.
Bytes Compress(Bytes value);

/// If the next value is compressed, in one block or in an array of them, consumes it and returns its plain form.
std::optional<Bytes> TryDecompress(WireReader& reader);

} // namespace protocol

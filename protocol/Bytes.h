#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace protocol {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

/// `None` gives the plain form, whatever its length; every reader takes that too.
enum class Compression { None, Lz4Block };

} // namespace protocol

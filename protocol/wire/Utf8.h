#pragma once

#include "protocol/Bytes.h"

#include <string>

namespace protocol {

/// The bytes as well-formed UTF-8: each one that is not becomes U+FFFD, so that the text can be drawn and saved.
std::string DecodeUtf8(ByteView bytes);

} // namespace protocol

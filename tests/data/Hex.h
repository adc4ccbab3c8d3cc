/*
 * Converts between bytes and lower-case hex text, the form in which the recordings keep binary
 * data.
 */
#pragma once

#include "protocol/Bytes.h"

#include <string>

namespace recordings {

inline std::string ToHex(protocol::ByteView bytes) {
    static constexpr std::string_view Digits = "0123456789abcdef";
    std::string hex;
    // The high half of the byte comes first: 0xa5 gives 10 and 5, so "a5".
    for (const std::uint8_t byte : bytes) hex.append({Digits[byte / 16], Digits[byte % 16]});
    return hex;
}

/// Spaces are ignored.
inline protocol::Bytes FromHex(std::string hex) {
    // Works on its own copy. With an odd number of digits the last one makes a byte alone: "abc"
    // gives ab and 0c.
    std::erase(hex, ' ');
    protocol::Bytes bytes;
    for (std::size_t i = 0; i < hex.size(); i += 2) bytes.push_back(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

} // namespace recordings

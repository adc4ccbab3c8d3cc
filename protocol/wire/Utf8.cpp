/*
 * Turns bytes into well-formed UTF-8 by measuring the character at the front, copying it whole
 * when it is valid, and otherwise writing U+FFFD and moving on by a single byte.
 */
#include "protocol/wire/Utf8.h"

#include <array>
#include <bit>

namespace protocol {

namespace {

/// The length of the character at the front; 0 when it is malformed.
std::size_t CharacterLength(ByteView bytes) {
    const std::size_t length = std::countl_one(bytes.front());
    if (length == 0) return 1;
    if (length == 1 || length > 4 || length > bytes.size()) return 0;

    // The shift masks off the leading ones that gave the length. For C3 A9 the length is 2, 0xC3 &
    // 0x1F is 3, and 3 << 6 | 0x29 is U+00E9.
    char32_t codePoint = bytes.front() & (0x7F >> length);
    for (const std::uint8_t byte : bytes.subspan(1, length - 1)) {
        if (std::countl_one(byte) != 1) return 0;
        codePoint = codePoint << 6 | (byte & 0x3F);
    }

    // A character spelled in more bytes than it needs is malformed: C0 80 decodes to 0, which is
    // below 0x80.
    static constexpr std::array<char32_t, 3> Smallest{0x80, 0x800, 0x10000};
    const bool isSurrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint >= Smallest[length - 2] && codePoint <= 0x10FFFF && !isSurrogate ? length : 0;
}

} // namespace

std::string DecodeUtf8(ByteView bytes) {
    std::string text;
    text.reserve(bytes.size());
    while (!bytes.empty()) {
        const std::size_t length = CharacterLength(bytes);
        if (length == 0)
            text += "\uFFFD";
        else
            text.append(reinterpret_cast<const char*>(bytes.data()), length);
        bytes = bytes.subspan(length == 0 ? 1 : length);
    }
    return text;
}

} // namespace protocol

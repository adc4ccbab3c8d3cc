#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t ReplacementMark = 0xfffd;

constexpr bool IsControl(char32_t character) {
    return character < U' ' || (character >= 0x7f && character < 0xa0);
}

/// Reads the character at `offset` and moves past it. A damaged sequence reads as one replacement mark.
char32_t Next(std::string_view text, std::size_t& offset);

void Append(std::string& text, char32_t character);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view text);

} // namespace engine::utf8

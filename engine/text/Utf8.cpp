/*
 * Converts between UTF-8 and code points. Decoding never fails: Next moves on by at least one byte
 * and gives the replacement mark for damage. It needs an offset inside the text.
 */
#include "engine/text/Utf8.h"

namespace engine::utf8 {

char32_t Next(std::string_view text, std::size_t& offset) {
    const auto lead = static_cast<unsigned char>(text[offset++]);
    if (lead < 0x80) return lead;
    // These bytes can only continue a sequence or would start an invalid one.
    if (lead < 0xc2 || lead > 0xf4) return ReplacementMark;

    // The second byte's range is what rules out overlong forms, surrogates and values beyond Unicode.
    unsigned lowest = lead == 0xe0 ? 0xa0 : lead == 0xf0 ? 0x90 : 0x80;
    unsigned highest = lead == 0xed ? 0x9f : lead == 0xf4 ? 0x8f : 0xbf;

    const int following = lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
    // The mask keeps the lead's payload: e2 82 ac starts with 2 and grows to 0x82, then 0x20ac.
    char32_t character = lead & (0x3f >> following);
    for (int i = 0; i < following; ++i) {
        if (offset == text.size()) return ReplacementMark;
        const auto byte = static_cast<unsigned char>(text[offset]);
        // The offending byte is not consumed, so e2 41 reads as a mark followed by "A".
        if (byte < lowest || byte > highest) return ReplacementMark;

        character = character << 6 | (byte & 0x3f);
        ++offset;
        lowest = 0x80;
        highest = 0xbf;
    }
    return character;
}

void Append(std::string& text, char32_t character) {
    constexpr char32_t LeadBits[] = {0x00, 0xc0, 0xe0, 0xf0};
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;

    // 0xe9 needs one following byte and becomes c3 a9.
    text += static_cast<char>(LeadBits[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3f));
}

std::u32string Decode(std::string_view text) {
    std::u32string result;
    for (std::size_t offset = 0; offset < text.size();) result += Next(text, offset);
    return result;
}

std::string Encode(std::u32string_view text) {
    std::string result;
    for (const char32_t character : text) Append(result, character);
    return result;
}

} // namespace engine::utf8

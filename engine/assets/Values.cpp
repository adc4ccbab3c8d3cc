/*
 * Reads the values that the asset readers share: number lists of a checked length, colours, and
 * the last part of a key.
 */
#include "engine/assets/Values.h"

#include <fmt/core.h>

#include <charconv>

namespace engine {

std::vector<float> ReadNumbers(const Json& json, std::size_t least, std::size_t most) {
    std::vector<float> numbers;
    for (const Json& item : json.Items()) numbers.push_back(item.AsFloat());
    if (numbers.size() < least || numbers.size() > most) {
        json.Fail(least == most ? fmt::format("expected {} numbers", least)
                                : fmt::format("expected {} to {} numbers", least, most));
    }
    return numbers;
}

Color ReadColor(const Json& json, AlphaDigits alpha) {
    const std::string text = json.AsString();
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9) ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        json.Fail("expected a colour such as \"#6f9d4b\"");
    }

    if (text.size() == 7) return Color::Hex(bits);
    // With alpha first, "#80ff0000" is red at 128 / 255, about half; otherwise the last two digits
    // are the alpha, and the shift drops them from the colour.
    return alpha == AlphaDigits::First ? Color::Hex(bits, static_cast<float>(bits >> 24) / 255)
                                       : Color::Hex(bits >> 8, static_cast<float>(bits & 0xff) / 255);
}

std::string LastWord(std::string_view key) {
    // Without a slash, `rfind` gives `npos`, and adding 1 wraps to 0, so the whole key is
    // returned.
    return std::string(key.substr(key.rfind('/') + 1));
}

} // namespace engine

/*
 * Writes a whole number into a text element with its digits in groups of three.
 */
#include "client/core/text/FormatHelper.h"

#include "engine/format/ScratchText.h"
#include "engine/ui/graphics/Text.h"

#include <fmt/format.h>

namespace client::FormatHelper {

void SetTextCurrency(ui::Text& text, int value) {
    constexpr std::size_t GroupSize = 3;

    // Widened first, because the magnitude of the lowest int does not fit an int.
    const fmt::format_int magnitude(std::abs(std::int64_t{value}));
    const std::string_view digits(magnitude.data(), magnitude.size());

    ScratchText written;
    if (value < 0) written.Append("-");
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // In 1234567 spaces precede i = 1 and i = 4, with 6 and 3 digits left.
        if (i > 0 && (digits.size() - i) % GroupSize == 0) written.Append(" ");
        written.Append(digits.substr(i, 1));
    }
    text.SetText(written.View());
}

} // namespace client::FormatHelper

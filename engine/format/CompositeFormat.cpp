/*
 * Splits a format once into holes, each with the text before it, and a tail, then fills them in
 * order. "{0}/{1}" becomes hole 0 with no text before it, hole 1 after "/", and an empty tail.
 */
#include "engine/format/CompositeFormat.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace engine {

CompositeFormat::CompositeFormat(std::string_view format) {
    for (auto rest = format; !rest.empty();) {
        // Doubled braces are tested first, or the first of the two would be read as the start of a
        // hole.
        const bool isDoubled = rest.starts_with("{{") || rest.starts_with("}}");
        if (isDoubled || (rest[0] != '{' && rest[0] != '}')) {
            _tail += rest[0];
            rest.remove_prefix(isDoubled ? 2 : 1);
            continue;
        }

        Hole hole{std::exchange(_tail, {})};
        const auto [end, error] = std::from_chars(rest.begin() + 1, rest.end(), hole.Index);
        const std::string_view after(end, rest.end());
        hole.IsRounded = after.starts_with(":0}");
        // A lone closing brace, a missing or negative index and any suffix but ":0" end here.
        if (rest[0] != '{' || error != std::errc() || !(hole.IsRounded || after.starts_with('}'))) {
            throw std::invalid_argument(fmt::format("Malformed format \"{}\"", format));
        }

        rest = after.substr(after.find('}') + 1);
        _holes.push_back(std::move(hole));
    }
}

void CompositeFormat::AppendTo(ScratchText& text, std::initializer_list<Argument> arguments) const {
    for (const auto& hole : _holes) {
        // Text for earlier holes has already been appended when this throws.
        if (hole.Index >= arguments.size()) throw std::out_of_range("A format lacks an argument");

        const auto append = [&]<class T>(T value) {
            if constexpr (std::floating_point<T>) {
                // Adding zero takes the sign off a negative zero.
                fmt::memory_buffer digits;
                // So -0.4, rounded to -0, is written as 0.
                fmt::format_to(fmt::appender(digits), "{}", (hole.IsRounded ? std::round(value) : value) + T(0));
                text.Append({digits.data(), digits.size()});
            } else {
                text.Append(value);
            }
        };
        text.Append(hole.TextBefore);
        std::visit(append, arguments.begin()[hole.Index].Value);
    }
    text.Append(_tail);
}

} // namespace engine

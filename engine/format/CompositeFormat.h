#pragma once

#include "engine/format/ScratchText.h"

#include <concepts>
#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

namespace engine {

/// A text with numbered holes, such as "{0}/{1}", prepared once and then filled without allocating.
/// "{0:0}" rounds to a whole number, halves away from zero; "{{" and "}}" are plain braces.
class CompositeFormat {
public:
    struct Argument {
        Argument(std::integral auto number) : Value(static_cast<std::int64_t>(number)) {}
        Argument(float number) : Value(number) {}
        Argument(double number) : Value(number) {}
        Argument(const std::convertible_to<std::string_view> auto& text) : Value(std::string_view(text)) {}

        std::variant<std::int64_t, float, double, std::string_view> Value;
    };

    /// Throws `std::invalid_argument` for a malformed format.
    explicit CompositeFormat(std::string_view format);

    /// Throws `std::out_of_range` when a hole has no argument.
    void AppendTo(ScratchText& text, std::initializer_list<Argument> arguments) const;

private:
    struct Hole {
        std::string TextBefore;
        std::size_t Index = 0;
        bool IsRounded = false;
    };

    std::vector<Hole> _holes;
    std::string _tail;
};

} // namespace engine

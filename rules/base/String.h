#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

namespace EVCommon {

/// A record's text. It is a `std::string` that also knows whether it is absent, as the wire tells the two apart;
/// an absent one reads as empty. It starts absent.
class String : public std::string {
public:
    String() = default;
    String(std::nullopt_t) {}
    String(std::string text) : std::string(std::move(text)), _wasSet(true) {}
    String(std::string_view text) : String(std::string(text)) {}
    String(const char* text) : String(std::string(text)) {}

    bool has_value() const { return _wasSet || !empty(); }
    std::string value_or(std::string_view fallback) const { return has_value() ? Text() : std::string(fallback); }
    void reset() { *this = String(); }

    /// The plain text, for templates that want exactly `std::string`.
    const std::string& Text() const { return *this; }

    /// Between two of these, absent differs from empty. A template, so that plain text compares as plain text.
    template <std::same_as<String> Other>
    friend bool operator==(const Other& a, const Other& b) {
        return a.has_value() == b.has_value() && a.Text() == b.Text();
    }

private:
    bool _wasSet = false;
};

} // namespace EVCommon

template <>
struct std::hash<EVCommon::String> : std::hash<std::string> {};

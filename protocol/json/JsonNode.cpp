/*
 * Parses JSON text and turns single values into basic types, checking their kind first. A mismatch
 * goes through Fail, which throws a FormatError with the place of the value. Nodes hold just a
 * link to their parent and their own name or index, so the path is put together only when
 * something fails.
 */
#include "protocol/json/JsonNode.h"

#include "protocol/FormatError.h"
#include "protocol/Settings.h"
#include "protocol/json/TimeText.h"

#include <boost/json/parser.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace protocol {

namespace {

// Folds ASCII letters alone; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    const auto lower = [](char letter) { return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : letter; };
    return std::ranges::equal(a, b, {}, lower, lower);
}

} // namespace

boost::json::value ParseJson(std::string_view text) {
    static constexpr std::string_view ByteOrderMark = "\uFEFF";
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return {};

    static constexpr auto Settings = EVCommon::Settings::JsonSerializerSettings();
    boost::json::parse_options options;
    options.max_depth = Settings.MaxDepth;
    options.allow_comments = Settings.AllowComments;
    options.allow_trailing_commas = Settings.AllowTrailingCommas;

    boost::json::parser parser({}, options);
    boost::json::error_code error;
    const std::size_t consumed = parser.write(text, error);
    if (error) {
        const auto line = std::ranges::count(text.substr(0, consumed), '\n') + 1;
        throw FormatError("The text is not JSON: " + error.message() + ".", "line " + std::to_string(line));
    }
    return parser.release();
}

const boost::json::object& JsonNode::Object() const {
    if (!_value.is_object()) Fail("Expected an object.");
    return _value.get_object();
}

const boost::json::array& JsonNode::Array() const {
    if (!_value.is_array()) Fail("Expected an array.");
    return _value.get_array();
}

std::string_view JsonNode::Text() const {
    if (!_value.is_string()) Fail("Expected a string.");
    return _value.get_string();
}

void JsonNode::Read(bool& value) const {
    if (!_value.is_bool()) Fail("Expected true or false.");
    value = _value.get_bool();
}

void JsonNode::Read(int& value) const {
    boost::json::error_code error;
    // The conversion must be exact: 3.0 gives 3, while 3.5 and 3000000000 fail.
    value = _value.to_number<int>(error);
    if (error) Fail("Expected a whole number that fits 32 bits.");
}

void JsonNode::Read(float& value) const {
    boost::json::error_code error;
    const auto number = _value.to_number<double>(error);
    // The negated comparison makes NaN fail too. 1e39 is a valid double but is refused, as it does
    // not fit a float.
    if (error || !(std::abs(number) <= std::numeric_limits<float>::max())) Fail("Expected a number.");
    value = static_cast<float>(number);
}

void JsonNode::Read(std::string& value) const {
    value = Text();
}

void JsonNode::Read(EVCommon::String& value) const {
    // Null is accepted here, unlike for std::string, where Text fails on it.
    value = IsNull() ? EVCommon::String() : EVCommon::String(Text());
}

void JsonNode::Read(EVCommon::Guid& value) const {
    const auto id = EVCommon::Guid::TryParse(Text());
    if (!id) Fail("Expected a GUID.");
    value = *id;
}

void JsonNode::Read(EVCommon::Timestamp& value) const {
    const auto time = ParseTimestamp(Text());
    if (!time) Fail("Expected a date and time.");
    value = *time;
}

int JsonNode::Enumerator(std::span<const char* const> names) const {
    int number = 0;
    if (!_value.is_string()) {
        Read(number);
        return number;
    }

    const std::string_view text = Text();
    auto found = std::ranges::find_if(names, [&](const char* name) { return name == text; });
    if (found == names.end())
        found = std::ranges::find_if(names, [&](const char* name) { return EqualsIgnoringCase(name, text); });
    if (found != names.end()) return static_cast<int>(found - names.begin());

    // With the names A and B, "b" has already given 1 above. "7" gives 7 here, without a check
    // against the number of names, and "7x" fails because the parse must reach the end of the
    // text.
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc() || stop != text.data() + text.size())
        Fail('"' + std::string(text) + "\" is neither a known name nor a number.");
    return number;
}

void JsonNode::Fail(const std::string& reason) const {
    throw FormatError(reason, _parent ? Path() : "the top level");
}

// Works from the root down by recursion. In {"units":[{"name":5}]} the root gives nothing, then
// come "units", "units[0]" and "units[0].name"; the empty root is why the dot is left out before
// the first name.
std::string JsonNode::Path() const {
    if (!_parent) return {};
    const std::string parent = _parent->Path();
    if (_index) return parent + '[' + std::to_string(*_index) + ']';
    return (parent.empty() ? "" : parent + '.') + std::string(_name);
}

} // namespace protocol

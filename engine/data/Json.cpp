/*
 * Wraps a Boost.JSON document in small values that know their own path. Parse puts the tree into a
 * shared Document, and operator[], At, Items and Members hand out children through Child, which
 * passes on the document and a longer path. The raw pointer in each value stays valid because the
 * value shares ownership of the document, which is not changed after parsing. The typed readers
 * check the kind first and report trouble through Fail.
 */
#include "engine/data/Json.h"

#include "engine/data/Files.h"

#include <boost/json/parser.hpp>
#include <boost/json/value.hpp>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace json = boost::json;

struct Json::Document {
    std::string FileName;
    json::value Root;
};

namespace {

// Stands a shared JSON null in for a null pointer, so the kind checks and readers work on absent
// values without a test of their own.
const json::value& Raw(const void* value) {
    static const json::value Absent;
    return value ? *static_cast<const json::value*>(value) : Absent;
}

} // namespace

Json Json::Parse(std::string_view text, std::string fileName) {
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    // A byte order mark is not part of JSON, so it goes before the parser sees the text.
    if (text.starts_with(ByteOrderMark)) text.remove_prefix(ByteOrderMark.size());

    json::parse_options options;
    options.allow_comments = true;
    options.allow_trailing_commas = true;
    json::parser parser({}, options);

    json::error_code error;
    const auto consumed = parser.write(text.data(), text.size(), error);
    if (error) {
        const auto line = 1 + std::ranges::count(text.substr(0, consumed), '\n');
        throw DataError(fmt::format("{}: line {}: {}", fileName, line, error.message()));
    }

    Json document;
    document._document = std::make_shared<Document>(std::move(fileName), parser.release());
    return document.Child(&document._document->Root, {});
}

Json Json::Load(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw DataError(fmt::format("{}: the file cannot be read", file.string()));
    return Parse(*text, file.string());
}

bool Json::IsBool() const {
    return Raw(_value).is_bool();
}

bool Json::IsNumber() const {
    return Raw(_value).is_number();
}

bool Json::IsString() const {
    return Raw(_value).is_string();
}

bool Json::IsArray() const {
    return Raw(_value).is_array();
}

bool Json::IsObject() const {
    return Raw(_value).is_object();
}

Json Json::operator[](std::string_view name) const {
    if (*this && !IsObject()) Fail("expected an object");

    const auto* member = *this ? Raw(_value).get_object().if_contains(name) : nullptr;
    // The path grows even if the member is absent, so reading a missing "b" inside a missing "a"
    // still reports "a.b".
    return Child(member, _path.empty() ? std::string(name) : fmt::format("{}.{}", _path, name));
}

Json Json::At(std::size_t index) const {
    const auto* items = Raw(_value).if_array();
    // An absent value or one of another kind fails with the same message as an index past the end.
    if (!items || index >= items->size()) Fail(fmt::format("expected a list of at least {} items", index + 1));
    return Child(&(*items)[index], fmt::format("{}[{}]", _path, index));
}

std::vector<Json> Json::Items() const {
    if (!*this) return {};
    if (!IsArray()) Fail("expected a list");

    std::vector<Json> items(Raw(_value).get_array().size());
    for (std::size_t i = 0; i < items.size(); ++i) items[i] = At(i);
    return items;
}

std::vector<std::pair<std::string, Json>> Json::Members() const {
    if (!*this) return {};
    if (!IsObject()) Fail("expected an object");

    std::vector<std::pair<std::string, Json>> members;
    // Looking each member up again by name gives it its full path. Members that are null are
    // listed too, as absent values.
    for (const auto& member : Raw(_value).get_object()) members.emplace_back(member.key(), (*this)[member.key()]);
    return members;
}

bool Json::AsBool() const {
    if (!IsBool()) Fail("expected true or false");
    return Raw(_value).get_bool();
}

int Json::AsInt() const {
    const auto number = AsInt64();
    if (!std::in_range<int>(number)) Fail("the number is out of range");
    return static_cast<int>(number);
}

std::int64_t Json::AsInt64() const {
    json::error_code error;
    // The conversion must be exact: 3.0 is read as 3, while 3.5, a string or an absent value sets
    // the error.
    const auto number = Raw(_value).to_number<std::int64_t>(error);
    if (error) Fail("expected a whole number");
    return number;
}

float Json::AsFloat() const {
    if (!IsNumber()) Fail("expected a number");

    const auto number = Raw(_value).to_number<double>();
    // Written as a negation so that NaN fails as well. A number such as 1e39 fits a double but not
    // a float.
    if (!(std::abs(number) <= std::numeric_limits<float>::max())) Fail("the number is out of range");
    return static_cast<float>(number);
}

std::string Json::AsString() const {
    if (!IsString()) Fail("expected a string");
    return std::string(Raw(_value).get_string());
}

void Json::AllowOnly(std::initializer_list<std::string_view> names) const {
    for (const auto& [name, member] : Members()) {
        // The member itself fails, so the message holds the path of the unknown name.
        if (std::ranges::find(names, name) == names.end()) member.Fail("unknown member");
    }
}

void Json::Fail(std::string_view problem) const {
    const std::string fileName = _document ? _document->FileName : "(no file)";
    // The root has an empty path, and then the colon after it is left out too.
    throw DataError(fmt::format("{}: {}{}{}", fileName, _path, _path.empty() ? "" : ": ", problem));
}

Json Json::Child(const void* value, std::string path) const {
    Json child;
    child._document = _document;
    // JSON null becomes a null pointer here, which is why a null member and a missing one look the
    // same to callers.
    child._value = Raw(value).is_null() ? nullptr : value;
    child._path = std::move(path);
    return child;
}

} // namespace engine

#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// A data file is missing or damaged. The message names the file and, where there is one, the place in it.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A read-only value of a JSON file, cheap to copy. It keeps the whole document alive and knows its place in it, so
/// asking for the wrong kind throws a `DataError` such as "Maps/home.tmj: layers[2].name: expected a string".
class Json {
public:
    /// An absent value.
    Json() = default;

    /// Comments and trailing commas are allowed. `fileName` is what errors call the text.
    static Json Parse(std::string_view text, std::string fileName);
    static Json Load(const std::filesystem::path& file);

    /// False for a member that is missing or null.
    explicit operator bool() const { return _value != nullptr; }

    bool IsBool() const;
    bool IsNumber() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;

    /// A missing member reads as absent, and so do all members of an absent value.
    Json operator[](std::string_view name) const;

    /// The item must exist.
    Json At(std::size_t index) const;

    /// In the order of the file; none for an absent value.
    std::vector<Json> Items() const;
    std::vector<std::pair<std::string, Json>> Members() const;

    bool AsBool() const;
    int AsInt() const;
    std::int64_t AsInt64() const;
    float AsFloat() const;
    std::string AsString() const;

    /// The fallback stands in for an absent value only; one of the wrong kind is still an error.
    bool AsBool(bool fallback) const { return *this ? AsBool() : fallback; }
    int AsInt(int fallback) const { return *this ? AsInt() : fallback; }
    float AsFloat(float fallback) const { return *this ? AsFloat() : fallback; }
    std::string AsString(std::string_view fallback) const { return *this ? AsString() : std::string(fallback); }

    /// Refuses an object with any other member, so that a misspelt name does not go unnoticed.
    void AllowOnly(std::initializer_list<std::string_view> names) const;

    /// Throws a `DataError` about this value.
    [[noreturn]] void Fail(std::string_view problem) const;

private:
    struct Document;

    Json Child(const void* value, std::string path) const;

    std::shared_ptr<const Document> _document;
    const void* _value = nullptr;
    std::string _path;
};

} // namespace engine

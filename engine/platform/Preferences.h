#pragma once

#include "engine/base/Ambient.h"

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

/// Settings that outlast a run, kept in a file that only its owner can read.
class Preferences : public Ambient<Preferences> {
public:
    /// A missing or damaged file reads as empty. With an empty path nothing is ever stored.
    explicit Preferences(const std::filesystem::path& dataFolder = {});

    bool HasKey(std::string_view key) const { return _values.contains(key); }

    // A value of the other kind reads as the fallback.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    float GetFloat(std::string_view key, float fallback) const;

    void SetString(std::string_view key, std::string value) { _values[std::string(key)] = std::move(value); }
    void SetFloat(std::string_view key, float value) { _values[std::string(key)] = value; }
    void DeleteKey(std::string_view key) { _values.erase(std::string(key)); }

    /// A failure is logged; the values then last for this run only.
    void Save() const;

private:
    std::filesystem::path _file;
    std::map<std::string, std::variant<std::string, float>, std::less<>> _values;
};

} // namespace engine

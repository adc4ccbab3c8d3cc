/*
 * Reads one JSON object into a map when constructed, and answers lookups from that map. Setters
 * change the map alone, so a change reaches the next run only if Save is called afterwards, which
 * writes the whole map anew.
 */
#include "engine/platform/Preferences.h"

#include "engine/base/Log.h"
#include "engine/data/Files.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <limits>

namespace engine {

namespace json = boost::json;

Preferences::Preferences(const std::filesystem::path& dataFolder) {
    if (dataFolder.empty()) return;

    _file = dataFolder / "preferences.json";
    const auto text = ReadFile(_file);
    if (!text) return;

    // A token is opaque, and must come back byte for byte.
    json::parse_options options;
    options.allow_invalid_utf8 = true;
    json::error_code error;
    const auto stored = json::parse(*text, error, {}, options);
    // A parse error leaves a null value, so malformed text ends here, and so does valid JSON of
    // another kind, such as an array.
    if (!stored.is_object()) {
        log::Warning("{} is damaged; starting with no preferences", _file.string());
        return;
    }

    // Converting a double beyond the float range is undefined, so 1e300 is first clamped to the
    // largest float.
    constexpr double Largest = std::numeric_limits<float>::max();
    for (const auto& [key, value] : stored.get_object()) {
        // Booleans, nulls, arrays and nested objects match neither test; they are dropped, and the
        // next Save leaves them out of the file.
        if (value.is_string()) SetString(key, std::string(value.get_string()));
        if (value.is_number())
            SetFloat(key, static_cast<float>(std::clamp(value.to_number<double>(), -Largest, Largest)));
    }
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
    const auto found = _values.find(key);
    const auto* text = found == _values.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

float Preferences::GetFloat(std::string_view key, float fallback) const {
    const auto found = _values.find(key);
    const auto* number = found == _values.end() ? nullptr : std::get_if<float>(&found->second);
    return number ? *number : fallback;
}

void Preferences::Save() const {
    if (_file.empty()) return;

    json::object stored;
    for (const auto& [key, value] : _values) {
        if (const auto* text = std::get_if<std::string>(&value))
            stored[key] = *text;
        else
            stored[key] = std::get<float>(value);
    }

    try {
        WritePrivateFile(_file, json::serialize(stored) + '\n');
    } catch (const std::system_error& error) {
        log::Error("The preferences were not saved: {}", error.what());
    }
}

} // namespace engine

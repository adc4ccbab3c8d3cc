#pragma once

#include "engine/assets/Assets.h"
#include "engine/base/Math.h"
#include "engine/data/Json.h"

#include <vector>

// The small values that the readers of content files have in common.
namespace engine {

/// A list of `least` to `most` numbers.
std::vector<float> ReadNumbers(const Json& json, std::size_t least, std::size_t most);

inline std::vector<float> ReadNumbers(const Json& json, std::size_t count) {
    return ReadNumbers(json, count, count);
}

enum class AlphaDigits { Last, First };

/// "#rrggbb", with two more digits if it has an alpha.
Color ReadColor(const Json& json, AlphaDigits alpha = AlphaDigits::Last);

/// The asset that `reference` names by that key. Its absence is an error of the referring file.
template <class T>
const T& Follow(Assets& assets, const Json& reference, const std::string& key) {
    const T* asset = assets.Find<T>(key);
    if (!asset) reference.Fail("there is no \"" + key + "\" of that kind");
    return *asset;
}

/// What follows the last slash.
std::string LastWord(std::string_view key);

} // namespace engine

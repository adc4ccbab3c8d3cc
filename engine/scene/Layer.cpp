/*
 * Gives each distinct layer name an index, its position in one process-wide list that only grows,
 * so equal names give equal layers.
 */
#include "engine/scene/Layer.h"

#include <algorithm>
#include <deque>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

constexpr std::size_t MaxLayers = 32;

// A deque does not move its elements when it grows at the end, so the views that Name returns stay
// valid.
std::deque<std::string>& Names() {
    static std::deque<std::string> names{"Default"};
    return names;
}

} // namespace

Layer::Layer(std::string_view name) {
    auto& names = Names();
    const auto found = std::ranges::find(names, name);
    // For a new name this is the current size, which is the position that emplace_back fills
    // below.
    _index = static_cast<int>(found - names.begin());
    if (found != names.end()) return;

    if (names.size() == MaxLayers) throw std::length_error("No room for the layer " + std::string(name));
    names.emplace_back(name);
}

std::string_view Layer::Name() const {
    return Names()[_index];
}

} // namespace engine

/*
 * Collects request headers in the order added, refusing bad values before storing them.
 */
#include "engine/net/Headers.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

bool Headers::IsValidValue(std::string_view value) {
    // Unsigned, or UTF-8 bytes above 0x7f could count as negative and be refused.
    return std::ranges::none_of(value, [](unsigned char c) { return c < ' ' || c == 0x7f; });
}

void Headers::Add(std::string name, std::string value) {
    if (!IsValidValue(value)) throw std::invalid_argument("The header " + name + " holds a control character");
    _items.emplace_back(std::move(name), std::move(value));
}

} // namespace engine

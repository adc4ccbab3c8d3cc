/*
 * Pairs a vector, which keeps insertion order, with a sorted set that decides membership; an item
 * enters both or neither.
 */
#include "rules/base/StringSet.h"

namespace EVCommon {

StringSet::StringSet(const std::vector<String>& items) {
    for (const String& item : items) insert(item);
}

bool StringSet::contains(const String& item) const {
    return _lookup.contains(item);
}

bool StringSet::insert(String item) {
    if (!_lookup.insert(item).second) return false;
    _items.push_back(std::move(item));
    return true;
}

// Absent sorts before any present text, so absent and empty stay separate keys.
bool StringSet::AbsentFirst::operator()(const String& a, const String& b) const {
    return a.has_value() != b.has_value() ? b.has_value() : a.Text() < b.Text();
}

} // namespace EVCommon

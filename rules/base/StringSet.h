#pragma once

#include "rules/base/String.h"

#include <initializer_list>
#include <set>
#include <vector>

namespace EVCommon {

/// A set of texts that enumerates in insertion order. It can hold the absent text beside the empty one.
class StringSet {
public:
    using value_type = String;
    using const_iterator = std::vector<String>::const_iterator;
    using iterator = const_iterator;

    StringSet() = default;
    StringSet(std::initializer_list<String> items) : StringSet(std::vector(items)) {}
    explicit StringSet(const std::vector<String>& items);

    const_iterator begin() const { return _items.begin(); }
    const_iterator end() const { return _items.end(); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }

    bool contains(const String& item) const;

    /// False when the item was already there.
    bool insert(String item);

    bool operator==(const StringSet& other) const { return _items == other._items; }

private:
    struct AbsentFirst {
        bool operator()(const String& a, const String& b) const;
    };

    std::vector<String> _items;
    std::set<String, AbsentFirst> _lookup;
};

} // namespace EVCommon

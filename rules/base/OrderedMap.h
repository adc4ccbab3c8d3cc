#pragma once

#include <cstddef>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace EVCommon {

/// How a key is passed to a look-up: text as a view, so that nothing is copied.
template <class Key>
using KeyView = std::conditional_t<std::is_base_of_v<std::string, Key>, std::string_view, Key>;

/// A map that enumerates in insertion order. Adding or removing an entry invalidates references to the others.
template <class Key, class Value>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Value;
    using value_type = std::pair<Key, Value>;
    using iterator = std::vector<value_type>::iterator;
    using const_iterator = std::vector<value_type>::const_iterator;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) (*this)[key] = value;
    }

    iterator begin() { return _entries.begin(); }
    iterator end() { return _entries.end(); }
    const_iterator begin() const { return _entries.begin(); }
    const_iterator end() const { return _entries.end(); }
    std::size_t size() const { return _entries.size(); }
    bool empty() const { return _entries.empty(); }

    bool contains(KeyView<Key> key) const { return _positions.contains(key); }

    /// Null when the key is missing.
    const Value* Find(KeyView<Key> key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_entries[found->second].second;
    }
    Value* Find(KeyView<Key> key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    /// A copy of the value; for a missing key the fallback (0, an absent `Ref`).
    Value Get(KeyView<Key> key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    /// Throws `std::out_of_range` when the key is missing.
    const Value& at(KeyView<Key> key) const {
        if (const Value* value = Find(key)) return *value;

        std::string message = "The given key was not present in the map";
        if constexpr (std::is_same_v<KeyView<Key>, std::string_view>) message.append(": ").append(key);
        throw std::out_of_range(message);
    }
    Value& at(KeyView<Key> key) { return const_cast<Value&>(std::as_const(*this).at(key)); }

    /// Appends a default value when the key is missing.
    Value& operator[](KeyView<Key> key) {
        if (Value* value = Find(key)) return *value;
        TryAdd(Key(key), {});
        return _entries.back().second;
    }

    /// False, and no change, when the key is already there.
    bool TryAdd(Key key, Value value) {
        if (!_positions.try_emplace(key, _entries.size()).second) return false;
        _entries.emplace_back(std::move(key), std::move(value));
        return true;
    }

    bool erase(KeyView<Key> key) {
        const auto found = _positions.find(key);
        if (found == _positions.end()) return false;

        const std::size_t removed = found->second;
        _positions.erase(found);
        _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(removed));
        for (auto& [other, position] : _positions) {
            if (position > removed) --position;
        }
        return true;
    }

    void clear() { *this = {}; }

    /// Order counts.
    bool operator==(const OrderedMap& other) const { return _entries == other._entries; }

private:
    std::vector<value_type> _entries;
    std::map<Key, std::size_t, std::less<>> _positions;
};

} // namespace EVCommon

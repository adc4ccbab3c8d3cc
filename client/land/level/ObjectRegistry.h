#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace client {

/// The objects of a scene by id. It enumerates in the order they came, except that one added after a removal takes the
/// place of the one removed last: a building that is replaced keeps its place among the others.
template <class Key, class Value>
class ObjectRegistry {
public:
    using value_type = std::pair<Key, Value>;

    class Iterator {
    public:
        using value_type = ObjectRegistry::value_type;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        Iterator(const std::vector<std::optional<value_type>>* slots, std::size_t index)
            : _slots(slots), _index(index) {
            SkipFree();
        }

        const value_type& operator*() const { return *(*_slots)[_index]; }
        const value_type* operator->() const { return &**this; }
        Iterator& operator++() {
            ++_index;
            SkipFree();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const Iterator& other) const { return _index == other._index; }

    private:
        void SkipFree() {
            while (_slots && _index < _slots->size() && !(*_slots)[_index]) ++_index;
        }

        const std::vector<std::optional<value_type>>* _slots = nullptr;
        std::size_t _index = 0;
    };

    Iterator begin() const { return {&_slots, 0}; }
    Iterator end() const { return {&_slots, _slots.size()}; }
    std::size_t size() const { return _positions.size(); }
    bool empty() const { return _positions.empty(); }

    /// Null when the id is missing.
    const Value* Find(const Key& key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_slots[found->second]->second;
    }
    Value* Find(const Key& key) {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : &_slots[found->second]->second;
    }

    /// False, and no change, when the id is already there.
    bool TryAdd(Key key, Value value) {
        if (_positions.contains(key)) return false;
        std::size_t slot = _slots.size();
        if (_free.empty()) {
            _slots.emplace_back();
        } else {
            slot = _free.back();
            _free.pop_back();
        }
        _positions.emplace(key, slot);
        _slots[slot].emplace(std::move(key), std::move(value));
        return true;
    }

    bool erase(const Key& key) {
        const auto found = _positions.find(key);
        if (found == _positions.end()) return false;
        _slots[found->second].reset();
        _free.push_back(found->second);
        _positions.erase(found);
        return true;
    }

private:
    std::vector<std::optional<value_type>> _slots;
    /// The slot freed last stands at the back.
    std::vector<std::size_t> _free;
    std::map<Key, std::size_t> _positions;
};

} // namespace client

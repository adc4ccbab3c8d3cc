/*
 * Wraps a vector so that its elements change only through methods that raise an event once the
 * edit is done. Set raises Changed with the place; the other edits end in one Updated, which Add,
 * AddRange, Remove and Clear reach through Insert, InsertRange and RemoveRange. Places are checked
 * before anything is altered, so a call that throws out_of_range raises nothing.
 */
#pragma once

#include "client/core/Namespaces.h"
#include "engine/base/Event.h"

#include <stdexcept>
#include <vector>

namespace client {

/// A list that announces its changes. A place outside it throws `std::out_of_range`.
template <class T>
class ObservedList {
public:
    /// One element was replaced.
    Event<std::size_t> Changed;
    /// Raised after every other edit, even one that found nothing to do.
    Event<> Updated;

    const std::vector<T>& Items() const { return _items; }
    const T& operator[](std::size_t index) const { return _items.at(index); }
    std::size_t size() const { return _items.size(); }
    bool empty() const { return _items.empty(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

    void Set(std::size_t index, T item) {
        _items.at(index) = std::move(item);
        Changed.Raise(index);
    }

    void Add(T item) { Insert(size(), std::move(item)); }
    void AddRange(std::vector<T> items) { InsertRange(size(), std::move(items)); }

    void Insert(std::size_t index, T item) {
        _items.insert(Position(index), std::move(item));
        Updated.Raise();
    }

    void InsertRange(std::size_t index, std::vector<T> items) {
        _items.insert(Position(index), items.begin(), items.end());
        Updated.Raise();
    }

    /// Removes the first that is equal.
    void Remove(const T& item) {
        const auto found = std::ranges::find(_items, item);
        // Without a match the index equals size() and the count is 0, which passes both checks of
        // RemoveRange: nothing is erased, yet Updated is raised.
        RemoveRange(found - _items.begin(), found == _items.end() ? 0 : 1);
    }

    void RemoveRange(std::size_t index, std::size_t count) {
        const auto first = Position(index);
        // Position has already ensured index <= size(), so the subtraction cannot wrap, while
        // index + count could. With 5 elements, index 3 and count 3, 3 > 2 throws.
        if (count > size() - index) throw std::out_of_range("The range is outside the list");

        _items.erase(first, first + count);
        Updated.Raise();
    }

    template <class Predicate>
    void RemoveAll(Predicate matches) {
        std::erase_if(_items, matches);
        Updated.Raise();
    }

    void Clear() { RemoveRange(0, size()); }

private:
    auto Position(std::size_t index) const {
        // An index equal to size() is allowed, since Add inserts there.
        if (index > size()) throw std::out_of_range("The index is outside the list");
        return _items.begin() + index;
    }

    std::vector<T> _items;
};

} // namespace client

#pragma once

#include "rules/base/Optional.h"
#include "rules/base/OrderedMap.h"
#include "rules/base/String.h"
#include "rules/base/StringSet.h"

#include <vector>

namespace EVCommon {

/// A record's collection, which may be absent and starts so (`{}` is absent too; for an empty one use
/// `Empty()`). Reaching into an absent one throws `AbsentError`: where absent is as good as empty, read
/// through `OrEmpty()` and write through `OrCreate()`.
template <class Container>
class OptionalCollection {
public:
    using value_type = Container::value_type;
    using iterator = Container::iterator;
    using const_iterator = Container::const_iterator;

    OptionalCollection() = default;
    OptionalCollection(std::nullopt_t) {}
    OptionalCollection(Container items) : _items(std::move(items)) {}
    OptionalCollection(std::initializer_list<value_type> items) : _items(std::in_place, items) {}

    static Container Empty() { return {}; }

    bool has_value() const { return _items.has_value(); }
    explicit operator bool() const { return has_value(); }
    void reset() { _items.reset(); }

    const Container& OrEmpty() const {
        static const Container None;
        return _items ? *_items : None;
    }
    Container& OrCreate() { return _items ? *_items : _items.emplace(); }

    const Container& operator*() const {
        if (!_items) ThrowAbsent("collection");
        return *_items;
    }
    Container& operator*() { return const_cast<Container&>(*std::as_const(*this)); }
    const Container* operator->() const { return &**this; }
    Container* operator->() { return &**this; }

    iterator begin() { return (*this)->begin(); }
    iterator end() { return (*this)->end(); }
    const_iterator begin() const { return (*this)->begin(); }
    const_iterator end() const { return (*this)->end(); }
    std::size_t size() const { return (*this)->size(); }
    bool empty() const { return (*this)->empty(); }

    bool operator==(const OptionalCollection& other) const { return _items == other._items; }

private:
    std::optional<Container> _items;
};

/// A `std::vector` that may be absent. An index out of range, negative included, throws `std::out_of_range`.
template <class T>
class List : public OptionalCollection<std::vector<T>> {
public:
    using OptionalCollection<std::vector<T>>::OptionalCollection;

    T& operator[](std::size_t index) { return (*this)->at(index); }
    const T& operator[](std::size_t index) const { return (*this)->at(index); }
    void push_back(T item) { (*this)->push_back(std::move(item)); }

    void Insert(std::size_t index, T item) { (*this)->insert(Position(index, this->size() + 1), std::move(item)); }
    void RemoveAt(std::size_t index) { (*this)->erase(Position(index, this->size())); }

private:
    auto Position(std::size_t index, std::size_t limit) {
        if (index >= limit) throw std::out_of_range("The index is outside the list.");
        return this->begin() + static_cast<std::ptrdiff_t>(index);
    }
};

/// An `OrderedMap` that may be absent.
template <class Key, class Value>
class Map : public OptionalCollection<OrderedMap<Key, Value>> {
public:
    using OptionalCollection<OrderedMap<Key, Value>>::OptionalCollection;

    bool contains(KeyView<Key> key) const { return (*this)->contains(key); }
    Value* Find(KeyView<Key> key) { return (*this)->Find(key); }
    const Value* Find(KeyView<Key> key) const { return (*this)->Find(key); }
    Value Get(KeyView<Key> key, Value fallback = {}) const { return (*this)->Get(key, std::move(fallback)); }
    Value& at(KeyView<Key> key) { return (*this)->at(key); }
    const Value& at(KeyView<Key> key) const { return (*this)->at(key); }
    Value& operator[](KeyView<Key> key) { return (**this)[key]; }
};

/// A `StringSet` that may be absent.
class Set : public OptionalCollection<StringSet> {
public:
    using OptionalCollection::OptionalCollection;

    bool contains(const String& item) const { return (*this)->contains(item); }
};

/// Resource or unit id → amount.
using Amounts = Map<std::string, int>;

} // namespace EVCommon

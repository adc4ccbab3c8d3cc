/*
 * Keeps a ring in a vector whose length is the capacity, which pushes and pops leave alone.
 * `_start` is the slot of the front element and `_size` the number in use, so element i lies at
 * (`_start` + i) modulo the capacity, as `Slot` computes. A push or pop touches one slot and these
 * two numbers, so no element is shifted. Reads and pops are checked first: `EndSlot` throws on an
 * empty buffer and `CheckedSlot` on an index outside 0 to `_size` - 1.
 */
#pragma once

#include "rules/base/Collections.h"

#include <cstddef>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

namespace EVCommon {

/// A sequence of fixed capacity that grows at both ends; once full, a push overwrites the opposite end.
template <class T>
class CircularBuffer {
public:
    explicit CircularBuffer(int capacity, const List<T>& items = List<T>::Empty()) {
        if (capacity <= 0) throw std::invalid_argument("Circular buffer cannot have negative or zero capacity.");
        if (!items) throw std::invalid_argument("Value cannot be absent: items");
        if (std::ssize(items) > capacity) throw std::invalid_argument("Too many items to fit circular buffer");

        _buffer = *items;
        // The count is taken before `resize`, after which the vector's length is the capacity. The
        // spare slots hold default values, so `T` needs a default constructor.
        _size = static_cast<int>(_buffer.size());
        _buffer.resize(capacity);
    }

    int Capacity() const { return static_cast<int>(_buffer.size()); }
    int Size() const { return _size; }
    bool IsEmpty() const { return _size == 0; }
    bool IsFull() const { return _size == Capacity(); }

    const T& Front() const { return _buffer[EndSlot(0, CannotAccess)]; }
    const T& Back() const { return _buffer[EndSlot(_size - 1, CannotAccess)]; }
    T& operator[](int index) { return _buffer[CheckedSlot(index)]; }
    const T& operator[](int index) const { return _buffer[CheckedSlot(index)]; }

    void PushBack(T item) {
        // When full, this slot is the front one: with capacity 3 and `_start` 0, 3 % 3 = 0 is
        // overwritten, and `_start` moves on to 1.
        _buffer[Slot(_size)] = std::move(item);
        if (IsFull())
            _start = Slot(1);
        else
            ++_size;
    }

    void PushFront(T item) {
        // One slot back, written as capacity - 1 forward so that the unsigned sum stays above
        // zero: from 0 with capacity 3 it is 2. In a full buffer that slot holds the back element,
        // which is overwritten.
        _start = Slot(Capacity() - 1);
        _buffer[_start] = std::move(item);
        if (!IsFull()) ++_size;
    }

    void PopBack() {
        // Assigning a default value lets go of what the element held. It must come before the
        // decrement, since the slot is found from `_size`.
        _buffer[EndSlot(_size - 1, CannotTake)] = T{};
        --_size;
    }

    void PopFront() {
        _buffer[EndSlot(0, CannotTake)] = T{};
        _start = Slot(1);
        --_size;
    }

    class ItemsView;

    /// The elements from front to back. An enumeration keeps the slots that the buffer held when it began: a push
    /// during it may overwrite what it has yet to visit, but never shifts or lengthens it.
    ItemsView Items() const { return ItemsView(*this); }

    std::vector<T> ToArray() const {
        std::vector<T> items;
        items.reserve(static_cast<std::size_t>(_size));
        for (const T& item : Items()) items.push_back(item);
        return items;
    }

    // Holds only a pointer to the buffer, so neither the view nor its iterators may outlive it.
    class ItemsView {
    public:
        class Iterator {
        public:
            using value_type = T;
            using difference_type = std::ptrdiff_t;

            Iterator() = default;
            // Uses the start captured by `begin`, not the owner's current one, so a push that
            // moves the front does not disturb the walk.
            const T& operator*() const { return (*_buffer)[(_start + _index) % _buffer->size()]; }
            Iterator& operator++() {
                ++_index;
                return *this;
            }
            Iterator operator++(int) {
                Iterator before = *this;
                ++_index;
                return before;
            }
            bool operator==(std::default_sentinel_t) const { return _index == _size; }

        private:
            friend ItemsView;
            Iterator(const std::vector<T>& buffer, std::size_t start, std::size_t size)
                : _buffer(&buffer), _start(start), _size(size) {}

            const std::vector<T>* _buffer = nullptr;
            std::size_t _start = 0;
            std::size_t _size = 0;
            std::size_t _index = 0;
        };

        explicit ItemsView(const CircularBuffer& owner) : _owner(&owner) {}

        /// Takes the buffer's runs as they stand now.
        Iterator begin() const {
            return Iterator(_owner->_buffer, _owner->_start, static_cast<std::size_t>(_owner->_size));
        }
        std::default_sentinel_t end() const { return {}; }

    private:
        const CircularBuffer* _owner;
    };

private:
    static constexpr const char* CannotAccess = "Cannot access an empty buffer.";
    static constexpr const char* CannotTake = "Cannot take elements from an empty buffer.";

    std::size_t Slot(int index) const { return (_start + index) % _buffer.size(); }

    std::size_t EndSlot(int index, const char* whenEmpty) const {
        // Tested before `Slot` is called, because `Back` and `PopBack` pass -1 when the buffer is
        // empty.
        if (IsEmpty()) throw std::logic_error(whenEmpty);
        return Slot(index);
    }

    std::size_t CheckedSlot(int index) const {
        if (index >= 0 && index < _size) return Slot(index);
        throw std::out_of_range("Cannot access index " + std::to_string(index) +
                                (IsEmpty() ? ". Buffer is empty" : ". Buffer size is " + std::to_string(_size)));
    }

    std::vector<T> _buffer;
    std::size_t _start = 0;
    int _size = 0;
};

} // namespace EVCommon

#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace client {

/// A growable array that is written in place: take its free tail, fill some of it, then `Advance`.
template <class T>
class ResizableArrayBufferWriter {
public:
    static constexpr int DefaultInitialBufferSize = 256;
    static constexpr int ArrayMaxLength = 2147483591;

    /// A range of the whole array: the form that a socket's read into a buffer takes.
    struct Segment {
        std::span<T> Array;
        int Offset = 0;
        int Count = 0;

        std::span<T> View() const { return Array.subspan(Offset, Count); }
    };

    ResizableArrayBufferWriter() = default;

    explicit ResizableArrayBufferWriter(int initialCapacity) {
        if (initialCapacity <= 0) throw std::invalid_argument("initialCapacity");
        _buffer.resize(initialCapacity);
    }

    int WrittenCount() const { return _writtenCount; }
    int Capacity() const { return static_cast<int>(_buffer.size()); }
    int FreeCapacity() const { return Capacity() - _writtenCount; }
    std::span<const T> WrittenSpan() const { return std::span(_buffer).first(_writtenCount); }
    std::span<const T> WrittenMemory() const { return WrittenSpan(); }

    /// The whole free tail, of at least `sizeHint` elements and never empty. Growing invalidates earlier spans.
    std::span<T> GetSpan(int sizeHint = 0) {
        if (sizeHint < 0) throw std::invalid_argument("sizeHint");

        sizeHint = std::max(sizeHint, 1);
        if (FreeCapacity() < sizeHint) Grow(sizeHint);
        return std::span(_buffer).subspan(_writtenCount);
    }

    std::span<T> GetMemory(int sizeHint = 0) { return GetSpan(sizeHint); }

    /// The free tail as `GetSpan` gives it, with where it stands in the array.
    Segment GetSegment(int sizeHint = 0) {
        GetSpan(sizeHint);
        return {std::span(_buffer), _writtenCount, FreeCapacity()};
    }

    void Advance(int count) {
        if (count < 0) throw std::invalid_argument("count");
        if (count > FreeCapacity()) {
            throw std::logic_error("Cannot advance past the end of the buffer, which has a size of " +
                                   std::to_string(Capacity()) + ".");
        }
        _writtenCount += count;
    }

    /// Zeroes what was written; the capacity stays.
    void Clear() {
        std::fill_n(_buffer.begin(), _writtenCount, T{});
        _writtenCount = 0;
    }

private:
    void Grow(int sizeHint) {
        const int growth = std::max(sizeHint, _buffer.empty() ? DefaultInitialBufferSize : Capacity());
        std::int64_t capacity = std::int64_t{Capacity()} + growth;
        if (capacity > std::numeric_limits<int>::max()) {
            const auto needed = std::int64_t{_writtenCount} + sizeHint;
            if (needed > ArrayMaxLength) {
                throw std::length_error("Cannot allocate a buffer of size " + std::to_string(needed) + ".");
            }
            capacity = ArrayMaxLength;
        }
        _buffer.resize(capacity);
    }

    std::vector<T> _buffer;
    int _writtenCount = 0;
};

} // namespace client

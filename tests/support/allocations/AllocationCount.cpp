/*
 * Replaces the global allocation functions so that allocations add to counters of their thread,
 * which an `AllocationCount` remembers and later subtracts. Frees take nothing off, so the result
 * is what was requested, not what is in use.
 */
#include "tests/support/allocations/AllocationCount.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t calls = 0;
thread_local std::size_t bytes = 0;

} // namespace

// The array and no-throw forms come through here too.
void* operator new(std::size_t size) {
    ++calls;
    bytes += size;
    // `malloc(0)` may return null, which would look like a failure.
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace support {

AllocationCount::AllocationCount() : _calls(calls), _bytes(bytes) {}

std::uint64_t AllocationCount::Calls() const {
    return calls - _calls;
}

std::size_t AllocationCount::Bytes() const {
    return bytes - _bytes;
}

} // namespace support

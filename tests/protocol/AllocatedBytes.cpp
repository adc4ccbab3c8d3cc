#include "tests/protocol/AllocatedBytes.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t allocated = 0;

} // namespace

// The array forms are left to the library, and stay uncounted.
void* operator new(std::size_t size) {
    allocated += size;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace protocol {

AllocatedBytes::AllocatedBytes() : _start(allocated) {}

std::size_t AllocatedBytes::Count() const {
    return allocated - _start;
}

} // namespace protocol

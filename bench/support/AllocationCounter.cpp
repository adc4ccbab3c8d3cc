#include "bench/support/AllocationCounter.h"

#include <algorithm>
#include <cstdlib>
#include <new>

namespace {

thread_local std::uint64_t allocations = 0;

} // namespace

// The array and no-throw forms come through here too.
void* operator new(std::size_t size) {
    ++allocations;
    if (void* memory = std::malloc(std::max<std::size_t>(size, 1))) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench {

AllocationCounter::AllocationCounter() : _start(allocations) {}

void AllocationCounter::Report(benchmark::State& state) const {
    const auto count = static_cast<double>(allocations - _start);
    state.counters["allocations"] = {count, benchmark::Counter::kAvgIterations};
}

} // namespace bench

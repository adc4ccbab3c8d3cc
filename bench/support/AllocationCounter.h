#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace bench {

/// Counts this thread's calls of `operator new` from the moment it is made: just before the timed loop.
class AllocationCounter {
public:
    AllocationCounter();

    /// Sets the counter "allocations" to the mean for one iteration. Call it right after the loop.
    void Report(benchmark::State& state) const;

private:
    std::uint64_t _start;
};

} // namespace bench

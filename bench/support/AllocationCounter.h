#pragma once

#include "tests/support/allocations/AllocationCount.h"

#include <benchmark/benchmark.h>

namespace bench {

/// Counts this thread's calls of `operator new` from the moment it is made: just before the timed loop.
class AllocationCounter {
public:
    /// Sets the counter "allocations" to the mean for one iteration. Call it right after the loop.
    void Report(benchmark::State& state) const;

private:
    support::AllocationCount _count;
};

} // namespace bench

/*
 * Publishes the counted allocations; kAvgIterations divides them by the number of iterations.
 */
#include "bench/support/AllocationCounter.h"

namespace bench {

void AllocationCounter::Report(benchmark::State& state) const {
    state.counters["allocations"] = {static_cast<double>(_count.Calls()), benchmark::Counter::kAvgIterations};
}

} // namespace bench

#pragma once

#include "bench/support/AllocationCounter.h"
#include "engine/Engine.h"
#include "engine/base/Clock.h"
#include "engine/drawing/Graphics.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>

namespace bench {

/// Passes a frame of 60 Hz and batches what it draws. Gives the draw calls.
inline std::size_t StepFrame(engine::ManualClock& clock, engine::Engine& engine) {
    clock.Advance(std::chrono::microseconds(16'667));
    engine.Step();
    return engine::Graphics::Current().BuildFrame().Batches().size();
}

/// Times `frame`, which gives the draw calls of what it drew, and reports a frame's allocations and draw calls.
template <class Frame>
void TimeFrames(benchmark::State& state, Frame&& frame) {
    std::size_t drawCalls = 0;
    const AllocationCounter allocations;
    for (auto _ : state) drawCalls = frame();
    allocations.Report(state);
    state.counters["draw_calls"] = static_cast<double>(drawCalls);
}

} // namespace bench

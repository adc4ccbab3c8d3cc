/*
 * Keeps game time and real time, and ends the tasks that wait for a moment or a condition.
 * `BeginFrame` advances both times and the frame count, and `ResumeWaits` then finishes what has
 * fallen due by them. Finishing a task may run the waiting code at once, which may add new waits,
 * so the loops here are written to bear that.
 */
#include "engine/tasks/Scheduler.h"

#include <algorithm>

namespace engine {
namespace {

using Seconds = std::chrono::duration<double>;

/// Times come from the server too, so they are kept within what a count of nanoseconds can hold.
Scheduler::Duration ToDuration(Seconds seconds) {
    constexpr Seconds Century = std::chrono::years(100);
    // A century is about 3.2e18 nanoseconds, and 64 bits hold 9.2e18, so there is room to add it
    // to the present time. Negative durations become zero, so a negative `TimeScale` halts game
    // time and does not turn it back.
    return std::chrono::round<Scheduler::Duration>(seconds.count() > 0 ? std::min(seconds, Century) : Seconds::zero());
}

} // namespace

Scheduler::Scheduler(const Clock& clock) : _clock(clock), _lastReading(clock.Elapsed()) {}

void Scheduler::BeginFrame() {
    const Duration reading = _clock.Elapsed();
    const Duration real = reading - std::exchange(_lastReading, reading);
    const Duration game = ToDuration(real * TimeScale);

    _real.Now += real;
    _game.Now += game;
    _unscaledDeltaTime = std::chrono::duration<float>(real).count();
    _deltaTime = std::chrono::duration<float>(game).count();
    ++_frameCount;
}

void Scheduler::ResumeWaits() {
    _game.ResumeDue();
    _real.ResumeDue();
    ResumeConditions();
}

Task<> Scheduler::WaitUntil(std::function<bool()> condition) {
    auto state = std::make_shared<detail::TaskResult<void>>();
    // The list keeps only a weak reference; the returned task owns the state.
    _conditions.push_back({std::move(condition), state});
    return Task<>(std::move(state));
}

void Scheduler::ResumeConditions() {
    // Indexed, because a resumed coroutine may append and move the vector's storage; the count
    // taken first leaves such additions for the next call.
    for (std::size_t i = 0, count = _conditions.size(); i < count; ++i) {
        const auto state = _conditions[i].Waiting.lock();
        if (!state) continue;

        try {
            if (!_conditions[i].IsMet()) continue;
        } catch (...) {
            state->Fail(std::current_exception());
        }
        // Marks the entry for the sweep below, even while somebody still holds the finished task.
        _conditions[i].Waiting.reset();
        state->Finish();
    }
    std::erase_if(_conditions, [](const Condition& condition) { return condition.Waiting.expired(); });
}

Task<> Scheduler::Timeline::Add(Duration duration) {
    // Long waits that were abandoned would otherwise pile up until they fall due.
    if (Waits.size() >= SweepAt) {
        std::erase_if(Waits, [](const auto& wait) { return wait.second.expired(); });
        // With 40 waits left, the next sweep comes at 96, so its cost stays small per added wait.
        SweepAt = 2 * Waits.size() + 16;
    }

    auto state = std::make_shared<detail::TaskResult<void>>();
    // At least one nanosecond ahead, or a coroutine that repeats a zero delay would keep
    // `ResumeDue` looping forever.
    Waits.emplace(Now + std::max(duration, Duration(1)), state);
    return Task<>(std::move(state));
}

void Scheduler::Timeline::ResumeDue() {
    while (!Waits.empty() && Waits.begin()->first <= Now) {
        // The wait leaves the map before its task finishes, since the resumed code may add to or
        // sweep the map.
        if (const auto state = Waits.extract(Waits.begin()).mapped().lock()) state->Finish();
    }
}

Task<> Delay(Seconds duration) {
    return Scheduler::Current().Delay(ToDuration(duration));
}

Task<> DelayRealtime(Seconds duration) {
    return Scheduler::Current().DelayRealtime(ToDuration(duration));
}

Task<> NextFrame() {
    Scheduler& scheduler = Scheduler::Current();
    // Made in frame 7, it ends once the count is 8, however often it is asked before.
    return scheduler.WaitUntil([&scheduler, frame = scheduler.FrameCount()] { return scheduler.FrameCount() > frame; });
}

Task<> WaitUntil(std::function<bool()> condition) {
    // A condition that throws here throws to the caller; on a later frame it fails the task
    // instead.
    return condition() ? CompletedTask() : Scheduler::Current().WaitUntil(std::move(condition));
}

} // namespace engine

#pragma once

#include "engine/base/Ambient.h"
#include "engine/base/Clock.h"
#include "engine/tasks/CompletionSource.h"

#include <chrono>
#include <functional>
#include <map>
#include <vector>

namespace engine {

/// The frame's time, and the waits that the frame loop ends.
class Scheduler : public Ambient<Scheduler> {
public:
    using Duration = std::chrono::nanoseconds;

    explicit Scheduler(const Clock& clock);

    const Clock& GetClock() const { return _clock; }

    /// How fast game time runs against real time.
    double TimeScale = 1;

    /// Seconds of game time: the length of this frame, and the sum of all frames.
    float DeltaTime() const { return _deltaTime; }
    double Time() const { return std::chrono::duration<double>(_game.Now).count(); }

    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    double UnscaledTime() const { return std::chrono::duration<double>(_real.Now).count(); }

    std::uint64_t FrameCount() const { return _frameCount; }

    /// Reads the clock.
    void BeginFrame();

    /// Ends the waits that are due. One that began during this call waits for the next.
    void ResumeWaits();

    Task<> Delay(Duration duration) { return _game.Add(duration); }
    Task<> DelayRealtime(Duration duration) { return _real.Add(duration); }
    Task<> WaitUntil(std::function<bool()> condition);

private:
    // Waits are held weakly: when a waiting coroutine is cancelled, its wait goes with it.
    using Wait = std::weak_ptr<detail::TaskResult<void>>;

    struct Timeline {
        Duration Now{};
        std::multimap<Duration, Wait> Waits;
        std::size_t SweepAt = 0;

        Task<> Add(Duration duration);
        void ResumeDue();
    };

    struct Condition {
        std::function<bool()> IsMet;
        Wait Waiting;
    };

    void ResumeConditions();

    const Clock& _clock;
    Duration _lastReading;
    Timeline _game;
    Timeline _real;
    std::vector<Condition> _conditions;
    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    std::uint64_t _frameCount = 0;
};

/// Ends in the first frame by which that much game time has passed; never in less than a frame.
Task<> Delay(std::chrono::duration<double> duration);

/// The same in real time, whatever the time scale.
Task<> DelayRealtime(std::chrono::duration<double> duration);

Task<> NextFrame();

/// Ends at once if the condition holds, else in the first frame in which it does. Await it where you make it: the
/// condition is then never asked after the waiting coroutine has gone.
Task<> WaitUntil(std::function<bool()> condition);

/// Seconds of game time since the last frame.
inline float DeltaTime() {
    return Scheduler::Current().DeltaTime();
}

} // namespace engine

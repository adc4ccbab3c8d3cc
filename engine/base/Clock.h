#pragma once

#include <chrono>

namespace engine {

/// Where all time comes from.
class Clock {
public:
    virtual ~Clock() = default;

    /// The device's date and time, which may jump.
    virtual std::chrono::system_clock::time_point UtcNow() const = 0;

    /// Time since some fixed moment; never goes back.
    virtual std::chrono::nanoseconds Elapsed() const = 0;
};

class SystemClock final : public Clock {
public:
    std::chrono::system_clock::time_point UtcNow() const override { return std::chrono::system_clock::now(); }
    std::chrono::nanoseconds Elapsed() const override { return std::chrono::steady_clock::now().time_since_epoch(); }
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    void Advance(std::chrono::nanoseconds duration) { _elapsed += duration; }

    std::chrono::system_clock::time_point UtcNow() const override { return Start + _elapsed; }
    std::chrono::nanoseconds Elapsed() const override { return _elapsed; }

private:
    static constexpr std::chrono::sys_days Start = std::chrono::year(2030) / 6 / 1;

    std::chrono::nanoseconds _elapsed{};
};

} // namespace engine

#pragma once

#include <chrono>
#include <compare>
#include <cstdint>

namespace EVCommon {

inline constexpr std::int64_t TicksPerSecond = 10'000'000;

/// A duration in ticks of 100 ns. Whole seconds, minutes and hours of `std::chrono` convert to it implicitly.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, TicksPerSecond>>;

constexpr double TotalSeconds(TimeSpan span) {
    return static_cast<double>(span.count()) * 1e-7;
}

enum class TimeKind { Unspecified = 0, Utc = 1, Local = 2 };

/// A moment, in ticks since 0001-01-01 00:00. Comparing and subtracting ignore the kind.
struct Timestamp {
    /// The last tick of the year 9999.
    static constexpr std::int64_t MaxTicks = 3'155'378'975'999'999'999;
    static constexpr std::int64_t UnixEpochTicks = 621'355'968'000'000'000;

    std::int64_t Ticks = 0;
    TimeKind Kind = TimeKind::Unspecified;

    static Timestamp FromSystemTime(std::chrono::system_clock::time_point time);
    static Timestamp FromUnixTime(TimeSpan sinceEpoch);
    TimeSpan ToUnixTime() const { return TimeSpan(Ticks - UnixEpochTicks); }

    /// Moving before the year 1 or past the year 9999 throws `std::out_of_range`.
    Timestamp operator+(TimeSpan span) const;
    Timestamp operator-(TimeSpan span) const;
    Timestamp& operator+=(TimeSpan span) { return *this = *this + span; }
    Timestamp AddSeconds(double seconds) const;

    TimeSpan operator-(Timestamp other) const { return TimeSpan(Ticks - other.Ticks); }

    bool operator==(const Timestamp& other) const { return Ticks == other.Ticks; }
    auto operator<=>(const Timestamp& other) const { return Ticks <=> other.Ticks; }
};

} // namespace EVCommon

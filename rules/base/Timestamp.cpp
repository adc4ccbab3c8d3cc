/*
 * Does tick arithmetic that throws rather than leave the supported years; the conversions,
 * subtraction and AddSeconds all end in the one range check of operator+.
 */
#include "rules/base/Timestamp.h"

#include <cmath>
#include <stdexcept>

namespace EVCommon {

namespace {

[[noreturn]] void ThrowOutOfRange() {
    throw std::out_of_range("The time lies outside the years 1 to 9999.");
}

} // namespace

Timestamp Timestamp::FromSystemTime(std::chrono::system_clock::time_point time) {
    // Rounds down, so a time before 1970 falls to the earlier tick.
    return FromUnixTime(std::chrono::floor<TimeSpan>(time.time_since_epoch()));
}

Timestamp Timestamp::FromUnixTime(TimeSpan sinceEpoch) {
    return Timestamp{UnixEpochTicks, TimeKind::Utc} + sinceEpoch;
}

Timestamp Timestamp::operator+(TimeSpan span) const {
    // Compares the span with the room left on either side, so the sum is formed only once it is
    // known to fit.
    if (span.count() < -Ticks || span.count() > MaxTicks - Ticks) ThrowOutOfRange();
    return {Ticks + span.count(), Kind};
}

Timestamp Timestamp::operator-(TimeSpan span) const {
    // The minimum has no positive counterpart, so negating it would overflow.
    if (span == TimeSpan::min()) ThrowOutOfRange();
    return *this + -span;
}

Timestamp Timestamp::AddSeconds(double seconds) const {
    // Written as a negated comparison so that NaN is refused too.
    if (!(std::abs(seconds) <= TotalSeconds(TimeSpan(MaxTicks)))) ThrowOutOfRange();

    // Whole seconds are scaled as integers, which keeps them exact however many they are.
    double whole = 0;
    const double fraction = std::modf(seconds, &whole);
    return *this + TimeSpan(std::llround(whole) * TicksPerSecond + std::llround(fraction * TicksPerSecond));
}

} // namespace EVCommon

#include "protocol/LocalTime.h"

#include <algorithm>
#include <ctime>

namespace protocol {

using namespace EVCommon;

namespace {

TimeSpan OffsetAt(std::int64_t utcTicks) {
    const std::time_t seconds = (utcTicks - Timestamp::UnixEpochTicks) / TicksPerSecond;
    std::tm local{};
    return std::chrono::seconds(localtime_r(&seconds, &local) ? local.tm_gmtoff : 0);
}

} // namespace

Timestamp ToLocalTime(std::int64_t utcTicks) {
    return {std::clamp<std::int64_t>(utcTicks + OffsetAt(utcTicks).count(), 0, Timestamp::MaxTicks), TimeKind::Local};
}

TimeSpan UtcOffsetOf(Timestamp localTime) {
    // The first look is out by the offset itself, which matters round a change of the clocks.
    return OffsetAt(localTime.Ticks - OffsetAt(localTime.Ticks).count());
}

} // namespace protocol

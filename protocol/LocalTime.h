#pragma once

#include "rules/base/Timestamp.h"

namespace protocol {

/// The instant, given in UTC ticks, on this device's clock.
EVCommon::Timestamp ToLocalTime(std::int64_t utcTicks);

/// How far this device's clock is ahead of UTC when it shows that time.
EVCommon::TimeSpan UtcOffsetOf(EVCommon::Timestamp localTime);

} // namespace protocol

#pragma once

#include "rules/base/Optional.h"
#include "rules/base/Timestamp.h"

#include <string>
#include <string_view>

namespace protocol {

/// ISO 8601, such as "2000-01-01T12:00:00.5Z". A local time ends in its offset, an unspecified one in nothing.
std::string FormatTimestamp(EVCommon::Timestamp time);

/// Also takes a date alone. A time with an offset becomes local.
EVCommon::Optional<EVCommon::Timestamp> ParseTimestamp(std::string_view text);

/// Such as "1.02:03:04.5", with the days first.
std::string FormatTimeSpan(EVCommon::TimeSpan span);

} // namespace protocol

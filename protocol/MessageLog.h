#pragma once

#include <string>
#include <string_view>

namespace EVCommon {
struct IRequest;
struct IResponse;
} // namespace EVCommon

namespace protocol {

/// The message's class, such as "PingRequest".
std::string_view TypeName(const EVCommon::IRequest& request);
std::string_view TypeName(const EVCommon::IResponse& response);

/// The message as one line of JSON, with session keys, tokens and sign-in tickets masked.
std::string ToLogText(const EVCommon::IRequest& request);
std::string ToLogText(const EVCommon::IResponse& response);

} // namespace protocol

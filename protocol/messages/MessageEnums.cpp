/*
 * Turns an error code into text through a hand-kept list, so a new code needs a case here as well.
 */
#include "protocol/messages/MessageEnums.h"

namespace EVCommon {

std::string ToString(NetworkException code) {
    switch (code) {
    case NetworkException::Unknown: return "Unknown";
    case NetworkException::InternalServerError: return "InternalServerError";
    case NetworkException::InvalidCredentials: return "InvalidCredentials";
    case NetworkException::CreateConstructionFail: return "CreateConstructionFail";
    case NetworkException::ConstructionNotExist: return "ConstructionNotExist";
    case NetworkException::LandNotExist: return "LandNotExist";
    case NetworkException::SessionOutdated: return "SessionOutdated";
    case NetworkException::GuildAlreadyExist: return "GuildAlreadyExist";
    }
    // Reached by a value outside the enum, which the wire's unchecked cast can produce: 8 gives
    // "8".
    return std::to_string(static_cast<int>(code));
}

} // namespace EVCommon

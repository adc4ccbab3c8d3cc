#pragma once

#include <string>

namespace EVCommon {

enum class DestroyConstructionReason { Default = 0, Sell = 1, Chop = 2 };

enum class ChatType { System = 0, Guild = 1 };

/// The server's error codes.
enum class NetworkException {
    Unknown = 0,
    InternalServerError = 1,
    InvalidCredentials = 2,
    CreateConstructionFail = 3,
    ConstructionNotExist = 4,
    LandNotExist = 5,
    SessionOutdated = 6,
    GuildAlreadyExist = 7,
};

/// The code's name, or its number when it has none.
std::string ToString(NetworkException code);

} // namespace EVCommon

#pragma once

#include "client/core/Namespaces.h"
#include "protocol/messages/MessageEnums.h"

namespace client {

/// Whether an error may be the server's answer to a request that moves the player on: a land to visit, or leaving a
/// battle. Errors about a construction or a guild answer other requests; any other may be the refusal, since the
/// server does not say which request it refuses.
constexpr bool CanRefuseRequestToMoveOn(NetworkException code) {
    return code != NetworkException::CreateConstructionFail && code != NetworkException::ConstructionNotExist &&
           code != NetworkException::GuildAlreadyExist;
}

} // namespace client

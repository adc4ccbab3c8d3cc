/*
 * Hands out the QUORVEL_VERSION macro as the application's version text.
 */
#include "client/core/state/Version.h"

namespace client {

std::string_view ApplicationVersion() {
    return QUORVEL_VERSION;
}

} // namespace client

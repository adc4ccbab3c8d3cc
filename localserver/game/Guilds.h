#pragma once

#include "localserver/game/Visit.h"

namespace localserver {

/// Tells a player who has just connected of their friends and their guild.
void SendAcquaintances(Visit& visit);

} // namespace localserver

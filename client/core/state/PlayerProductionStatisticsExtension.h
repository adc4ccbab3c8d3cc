#pragma once

#include "client/core/Namespaces.h"
#include "rules/player/IPlayerContext.h"

#include <string_view>

namespace client::PlayerProductionStatisticsExtension {

/// What the player's constructions and world-map producers yield in an hour, whatever their limits.
int GetProductionPerHour(const IPlayerContext& context, std::string_view resourceId);

} // namespace client::PlayerProductionStatisticsExtension

#pragma once

#include "rules/base/Optional.h"

#include <string_view>

namespace EVCommon {
struct Player;
}

/// Queries on a profile. They need its `Land`; an absent item of its composition is no construction.
namespace EVCommon::PlayerExtensions {

int GetConstructionCount(const Player& player, std::string_view constructionId);

/// The highest active level; none when no such construction works, but 0 when the land has no composition at all.
Optional<int> GetMaxLevelOfConstruction(const Player& player, std::string_view constructionId);

/// Over every trainer's queue.
int GetUnitCountInQueue(const Player& player, std::string_view unitId);

/// Trained and queued.
int GetUnitTotalCount(const Player& player, std::string_view unitId);

} // namespace EVCommon::PlayerExtensions

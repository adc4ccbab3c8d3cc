#pragma once

#include <string_view>

/// The names of the object layers, which cameras and raycasters take or leave, and of the sorting layers.
namespace client::layers {

// On the land and the world map
constexpr std::string_view Land = "Land";
constexpr std::string_view ZoneBlockers = "ZoneBlockers";
constexpr std::string_view Dungeons = "Dungeons";
constexpr std::string_view Constructions = "Constructions";
constexpr std::string_view ConstructionSelected = "ConstructionSelected";
constexpr std::string_view Encounters = "Encounters";
constexpr std::string_view Bubbles = "Bubbles";

// In battle
constexpr std::string_view BattleGrids = "BattleGrids";
constexpr std::string_view Units = "Units";
constexpr std::string_view VFX = "VFX";

/// Stacks the sorting layers. Called once, when the application starts.
void ArrangeSortingLayers();

} // namespace client::layers

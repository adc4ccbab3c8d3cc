#pragma once

#include "client/core/Namespaces.h"
#include "engine/tasks/Task.h"

#include <string>
#include <string_view>

namespace engine {
struct ObjectTemplate;
struct Sprite;
} // namespace engine

/// Turns the game's ids into asset keys. `Locate…` only builds the key; `Load…` gives the asset, or null.
namespace client::ResourceManager {

inline constexpr std::string_view ConstructionIconPath = "Sprites/Construction/";
inline constexpr std::string_view UnitTemplatePath = "Unit/";
inline constexpr std::string_view DefaultIconPath = "Sprites/default";

// These three fall back on the default icon.
const Sprite* LoadSpriteOrDefault(std::string_view path);
const Sprite* LoadConstructionIcon(std::string_view icon);
const Sprite* LoadAdvantageIcon(std::string_view icon);

// These give null for a missing asset; the content's tests see that every one the game names is there.
const Sprite* LoadUnitIcon(std::string_view icon);
const Sprite* LoadResourceIcon(std::string_view resourceId);
const Sprite* LoadQuestIcon(std::string_view icon);
const Sprite* LoadRankIcon(int rank);
const Sprite* LoadRankBorder(int rank);
const Sprite* LoadDungeonIcon(std::string_view icon);
const ObjectTemplate* LoadConstruction(std::string_view type);
const ObjectTemplate* LoadGlobalProducer(std::string_view name);
const ObjectTemplate* LoadLandEntrance(std::string_view type);
const ObjectTemplate* LoadDummyObject(std::string_view path);
const ObjectTemplate* LoadVFX(std::string_view name);

std::string LocateConstructionIcon(std::string_view icon);
std::string LocateUnitIcon(std::string_view icon);
std::string LocateResourceIcon(std::string_view resourceId);
std::string LocateVFX(std::string_view name);
std::string LocateEncounterIcon(std::string_view icon);
std::string LocateSkillIcon(std::string_view icon);
std::string LocateSkillTypeIcon(std::string_view damageTypeName);
std::string LocateEffectIcon(std::string_view effectTypeName);
std::string LocateBattleBackground(std::string_view name);

/// The key of the unit's clip for the side "front" or "back", else of its one clip, else of the default unit's.
Task<std::string> LocateMainUnitAnimation(std::string unitType, std::string animationSide);

} // namespace client::ResourceManager

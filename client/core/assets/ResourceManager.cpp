/*
 * Builds asset keys from ids by fixed patterns and looks them up in the current assets. The `Load`
 * functions form a key, some through their `Locate` partner, and pass it to one of two finders,
 * for sprites or for templates. Only the unit's main clip is chosen by asking the catalogue, which
 * makes it a task.
 */
#include "client/core/assets/ResourceManager.h"

#include "engine/assets/Assets.h"
#include "engine/assets/Catalogue.h"

#include <fmt/core.h>

namespace client::ResourceManager {

namespace {

// A built-in asset that is not there reads as null, without a word: the callers decide what stands in for it.
const Sprite* LoadSprite(std::string_view key) {
    return Assets::Current().Find<Sprite>(key);
}

const ObjectTemplate* FindTemplate(std::string_view key) {
    return Assets::Current().Find<ObjectTemplate>(key);
}

} // namespace

const Sprite* LoadSpriteOrDefault(std::string_view path) {
    const auto* sprite = LoadSprite(path);
    // The result can still be null, if the default icon is missing too.
    return sprite ? sprite : LoadSprite(DefaultIconPath);
}

const Sprite* LoadConstructionIcon(std::string_view icon) {
    return LoadSpriteOrDefault(LocateConstructionIcon(icon));
}

const Sprite* LoadAdvantageIcon(std::string_view icon) {
    return LoadSpriteOrDefault(fmt::format("Sprites/Advantage/{}", icon));
}

const Sprite* LoadUnitIcon(std::string_view icon) {
    // No default icon stands in here, so the caller must handle null.
    return LoadSprite(LocateUnitIcon(icon));
}

const Sprite* LoadResourceIcon(std::string_view resourceId) {
    // The id "wood" reads "Sprites/Resource/r_wood".
    return LoadSprite(LocateResourceIcon(resourceId));
}

const Sprite* LoadQuestIcon(std::string_view icon) {
    return LoadSprite(fmt::format("Sprites/Quest/{}", icon));
}

const Sprite* LoadRankIcon(int rank) {
    // Rank 3 reads "Sprites/Rank/rank3"; the number is not checked against a range.
    return LoadSprite(fmt::format("Sprites/Rank/rank{}", rank));
}

const Sprite* LoadRankBorder(int rank) {
    return LoadSprite(fmt::format("Sprites/Rank/rank_border{}", rank));
}

const Sprite* LoadDungeonIcon(std::string_view icon) {
    return LoadSprite(fmt::format("Dungeon/{}", icon));
}

const ObjectTemplate* LoadConstruction(std::string_view type) {
    return FindTemplate(fmt::format("Construction/{}", type));
}

const ObjectTemplate* LoadGlobalProducer(std::string_view name) {
    return FindTemplate(fmt::format("GlobalProducer/{}", name));
}

const ObjectTemplate* LoadLandEntrance(std::string_view type) {
    return FindTemplate(fmt::format("LandEntrance/{}", type));
}

const ObjectTemplate* LoadDummyObject(std::string_view path) {
    // Takes the whole key, with no folder put before it.
    return FindTemplate(path);
}

const ObjectTemplate* LoadVFX(std::string_view name) {
    // Null tells the caller to try another effect, as the unit's death animation does with its
    // default.
    return FindTemplate(LocateVFX(name));
}

std::string LocateConstructionIcon(std::string_view icon) {
    // The path constant already ends in a slash, so none is added.
    return fmt::format("{}{}", ConstructionIconPath, icon);
}

std::string LocateUnitIcon(std::string_view icon) {
    return fmt::format("Sprites/Unit/{}", icon);
}

std::string LocateResourceIcon(std::string_view resourceId) {
    return fmt::format("Sprites/Resource/r_{}", resourceId);
}

std::string LocateVFX(std::string_view name) {
    return fmt::format("VFX/{}", name);
}

std::string LocateEncounterIcon(std::string_view icon) {
    return fmt::format("Encounter/{}", icon);
}

std::string LocateSkillIcon(std::string_view icon) {
    return fmt::format("Skill/{}", icon);
}

std::string LocateSkillTypeIcon(std::string_view damageTypeName) {
    // The name goes in brackets, not after a slash: "Fire" gives "SkillType[Fire]".
    return fmt::format("SkillType[{}]", damageTypeName);
}

std::string LocateEffectIcon(std::string_view effectTypeName) {
    return fmt::format("Effect[{}]", effectTypeName);
}

std::string LocateBattleBackground(std::string_view name) {
    return fmt::format("BattleBackground/{}", name);
}

Task<std::string> LocateMainUnitAnimation(std::string unitType, std::string animationSide) {
    const std::string folder(UnitTemplatePath);
    // The candidates run from the most to the least specific: "knight" with "back" gives
    // "Unit/knight_back", "Unit/knight" and "Unit/default_back".
    const auto key = co_await catalogue::Locate(
        {folder + unitType + "_" + animationSide, folder + unitType, folder + "default_" + animationSide});
    // With no candidate found the task throws, and the exception reaches whoever awaits it, so a
    // returned key is one that was located.
    if (!key) throw std::runtime_error("Missing unit animation: " + unitType);
    co_return *key;
}

} // namespace client::ResourceManager

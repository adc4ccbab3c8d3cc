/*
 * Describes the game's configuration as JSON: constructions and their upgrades, encounters,
 * dungeons, dialogs, quests, rates and the global map. Its own rows are JsonOnly and have no keys.
 * Larger records hold smaller ones, and WriteJson descends from one layout into the next. Values
 * at their default are left out, so a text mostly shows what was set; a default other than zero
 * has to be declared on its row.
 */
#pragma once

#include "protocol/layouts/PlayerLayouts.h"
#include "protocol/layouts/UnitLayouts.h"
#include "rules/config/GlobalMapComposition.h"
#include "rules/economy/ConversionRates.h"
#include "rules/quests/QuestPrototype.h"

namespace protocol {

// By number: 0 is "AI" and 1 is "Player". The two type rows of an encounter depend on this order.
template <>
inline constexpr auto EnumNames<EVCommon::EncounterPrototype::ControllerType> =
    std::array{"AI", "Player", "RemotePlayer"};

// These texts are written as they stand, so they are part of the format: changing "layout_9"
// changes the JSON, even though the enum stays the same.
template <>
inline constexpr auto EnumNames<EVCommon::EncounterPrototype::GridLayout> =
    std::array{"preview", "layout_9", "layout_13", "layout_15"};

template <>
inline constexpr auto EnumNames<EVCommon::DialogLayout> = std::array{"Left", "Right"};

template <>
inline constexpr auto Layout<EVCommon::TrainerData> =
    [](auto& table, auto& trainer) { table.JsonOnly("unitList", trainer.UnitList); };

// A member at zero, such as a HealTime never set, leaves no row.
template <>
inline constexpr auto Layout<EVCommon::HealingData> = [](auto& table, auto& healer) {
    table.JsonOnly("healSlots", healer.HealSlots);
    table.JsonOnly("healTime", healer.HealTime);
    table.JsonOnly("unitTypes", healer.UnitTypes);
};

// The member names are lower case in this record; the layout must follow the record's spelling,
// while the quoted names belong to the JSON.
template <>
inline constexpr auto Layout<EVCommon::ProduceResourcesData> = [](auto& table, auto& producer) {
    table.JsonOnly("resources", producer.resources);
    table.JsonOnly("limit", producer.limit);
};

template <>
inline constexpr auto Layout<EVCommon::ConstructionUpgradeData> = [](auto& table, auto& level) {
    table.JsonOnly("cost", level.Cost);
    table.JsonOnly("time", level.Time);
    // One worker is the normal case and is left out. 0 is written as "workers": 0, because without
    // the declared default it would vanish and look like 1.
    table.JsonOnly("workers", level.Workers, {.Default = 1});
    table.JsonOnly("preconditions", level.Preconditions);
    // An absent part leaves no row, so the rows that do appear show what this level of the
    // construction offers.
    table.JsonOnly("trainer", level.Trainer);
    table.JsonOnly("healer", level.Healer);
    table.JsonOnly("producer", level.Producer);
    table.JsonOnly("storage", level.Storage);
};

template <>
inline constexpr auto Layout<EVCommon::ConstructionPrototype> = [](auto& table, auto& construction) {
    table.JsonOnly("icon", construction.icon);
    table.JsonOnly("name", construction.name);
    table.JsonOnly("subtitle", construction.subtitle);
    table.JsonOnly("desc", construction.desc);
    table.JsonOnly("size", construction.size);
    // A flag row appears only when the flag is true, so a construction with none of the five set
    // shows none of them.
    table.JsonOnly("isStatic", construction.isStatic);
    table.JsonOnly("isIndestructible", construction.isIndestructible);
    // The member starts with a capital, unlike its neighbours, but the JSON name keeps their
    // style.
    table.JsonOnly("isInteractible", construction.IsInteractible);
    table.JsonOnly("isFloor", construction.isFloor);
    table.JsonOnly("isTree", construction.isTree);
    table.JsonOnly("upgrades", construction.upgrades);
};

template <>
inline constexpr auto Layout<EVCommon::BuildMenuCategoryData> = [](auto& table, auto& category) {
    table.JsonOnly("icon", category.icon);
    table.JsonOnly("items", category.items);
    table.JsonOnly("title", category.title);
};

// Puts both sides of the fight into one flat object, so paired rows carry the side in their name,
// such as "playerSlots" and "enemySlots".
template <>
inline constexpr auto Layout<EVCommon::EncounterPrototype> = [](auto& table, auto& encounter) {
    table.JsonOnly("name", encounter.name);
    table.JsonOnly("description", encounter.description);
    table.JsonOnly("icon", encounter.icon);
    table.JsonOnly("background", encounter.background);
    table.JsonOnly("playerSlots", encounter.playerSlots);
    table.JsonOnly("enemySlots", encounter.enemySlots);
    table.JsonOnly("isPlayerTurn", encounter.isPlayerTurn);
    // A player is the default on this side, so AI, although zero, is written here. The cast is
    // needed because Default is an int, which IsDefault turns back into the enum.
    table.JsonOnly("playerType", encounter.playerType,
                   {.Default = static_cast<int>(EVCommon::EncounterPrototype::ControllerType::Player)});
    // With no declared default, zero is left out: an encounter without "enemyType" has an AI
    // enemy, and one without "playerType" a player.
    table.JsonOnly("enemyType", encounter.enemyType);
    table.JsonOnly("playerUnits", encounter.PlayerUnits);
    table.JsonOnly("enemyWaves", encounter.EnemyWaves);
    table.JsonOnly("mainUnit", encounter.MainUnit);
    // A layout of zero, "preview", leaves no row.
    table.JsonOnly("playerLayout", encounter.playerLayout);
    table.JsonOnly("enemyLayout", encounter.enemyLayout);
    table.JsonOnly("reward", encounter.reward);
    table.JsonOnly("author", encounter.Author);
};

// Times and counts at zero are left out, so a missing "maxCount" stands for 0.
template <>
inline constexpr auto Layout<EVCommon::EncounterGroup> = [](auto& table, auto& group) {
    table.JsonOnly("id", group.Id);
    table.JsonOnly("respawnTime", group.RespawnTime);
    table.JsonOnly("despawnTime", group.DespawnTime);
    table.JsonOnly("maxCount", group.MaxCount);
    table.JsonOnly("groupKey", group.GroupKey);
    table.JsonOnly("encounters", group.Encounters);
    table.JsonOnly("preconditions", group.Preconditions);
    table.JsonOnly("rewards", group.Rewards);
};

template <>
inline constexpr auto Layout<EVCommon::DungeonPrototype> = [](auto& table, auto& dungeon) {
    // Runs the land's rows on the same table, so land and dungeon share one object. The land rows
    // keep their keys 0 to 4, while the three below have none. Their names must differ from the
    // land's, since a repeated name would overwrite the earlier value. The land layout has to be
    // declared before this use.
    Layout<EVCommon::LandPrototype>(table, dungeon);
    table.JsonOnly("icon", dungeon.icon);
    table.JsonOnly("title", dungeon.title);
    table.JsonOnly("description", dungeon.description);
};

template <>
inline constexpr auto Layout<EVCommon::DialogFragment> = [](auto& table, auto& fragment) {
    table.JsonOnly("actor", fragment.Actor);
    table.JsonOnly("text", fragment.Text);
    // Left is zero and is not written; only a fragment on the right shows a layout.
    table.JsonOnly("layout", fragment.Layout);
};

template <>
inline constexpr auto Layout<EVCommon::DialogSequence> =
    [](auto& table, auto& dialog) { table.JsonOnly("fragments", dialog.Fragments); };

// "precon", "start" and "finish" are shorter than their members, so searching the JSON for a
// member name will not find them.
template <>
inline constexpr auto Layout<EVCommon::QuestPrototype> = [](auto& table, auto& quest) {
    table.JsonOnly("title", quest.Title);
    table.JsonOnly("icon", quest.Icon);
    table.JsonOnly("precon", quest.Preconditions);
    table.JsonOnly("tasks", quest.Tasks);
    table.JsonOnly("start", quest.DialogOnStart);
    table.JsonOnly("finish", quest.DialogOnFinish);
    table.JsonOnly("rewards", quest.Rewards);
    table.JsonOnly("next", quest.NextQuestIds);
};

template <>
inline constexpr auto Layout<EVCommon::ConversionRates> = [](auto& table, auto& rates) {
    table.JsonOnly("currencies", rates.Currencies);
    table.JsonOnly("time", rates.Time);
};

// An entry has a single row, so one whose position is at its default is itself zero and disappears
// from a record that holds it directly.
template <>
inline constexpr auto Layout<EVCommon::GlobalPlayerLandEntry> =
    [](auto& table, auto& entry) { table.JsonOnly("pos", entry.Position); };

template <>
inline constexpr auto Layout<EVCommon::GlobalFriendLandEntry> = [](auto& table, auto& entry) {
    table.JsonOnly("pos", entry.Position);
    // "con" holds preconditions here and in the records below, but a construction type inside a
    // precondition.
    table.JsonOnly("con", entry.Preconditions);
};

template <>
inline constexpr auto Layout<EVCommon::GlobalProducerPrototype::EncounterVariant> = [](auto& table, auto& variant) {
    table.JsonOnly("t", variant.Type);
    table.JsonOnly("con", variant.Preconditions);
};

// Variants share one respawn time, which is why "rt" stands beside the list and not inside each
// variant.
template <>
inline constexpr auto Layout<EVCommon::GlobalProducerPrototype::DefenderEncounter> = [](auto& table, auto& defenders) {
    table.JsonOnly("v", defenders.Variants);
    table.JsonOnly("rt", defenders.RespawnTime);
};

// Uses one-letter names beside full ones; "i" is the icon and "id" the identifier, so the two are
// easily mixed up.
template <>
inline constexpr auto Layout<EVCommon::GlobalProducerPrototype> = [](auto& table, auto& producer) {
    table.JsonOnly("pos", producer.Position);
    table.JsonOnly("t", producer.Type);
    table.JsonOnly("id", producer.Id);
    table.JsonOnly("i", producer.Icon);
    table.JsonOnly("n", producer.Name);
    // The producer's own conditions; each defender variant carries a separate "con" of its own.
    table.JsonOnly("con", producer.AvailabilityPreconditions);
    table.JsonOnly("def", producer.Defenders);
    table.JsonOnly("res", producer.ProduceResources);
};

// The root of the global map, from which the entries and producers above are reached.
template <>
inline constexpr auto Layout<EVCommon::GlobalMapComposition> = [](auto& table, auto& map) {
    table.JsonOnly("pr", map.Producers);
    table.JsonOnly("f", map.FriendLandEntries);
    table.JsonOnly("p", map.PlayerLandEntry);
};

} // namespace protocol

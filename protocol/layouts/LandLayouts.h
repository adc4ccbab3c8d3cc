/*
 * Describes a land, the items placed on it and their timers and queues. Stored members are Field
 * rows with a key and a JSON name, and values worked out from them are Derived rows without a key.
 * Several records have the same shape and share one layout, so a change to it reaches all of them.
 */
#pragma once

#include "protocol/layouts/Layout.h"
#include "rules/land/LandPrototype.h"

namespace protocol {

// A cell that is written shows both numbers, so (0, 5) keeps its "x". The parent still tests the
// cell as a whole and ignores this option: a position of (0, 0) held directly in a record loses
// its row, while in a list it is written in full.
template <>
inline constexpr auto Layout<EVCommon::Vector2i> = [](auto& table, auto& cell) {
    table.Field(0, "x", cell.x, {.AlwaysWritten = true});
    table.Field(1, "y", cell.y, {.AlwaysWritten = true});
};

template <>
inline constexpr auto Layout<EVCommon::UpgradeConfig> = [](auto& table, auto& timer) {
    table.Field(0, "startTime", timer.StartTime);
    table.Field(1, "finishTime", timer.FinishTime);
};

template <>
inline constexpr auto Layout<EVCommon::QueueItem> = [](auto& table, auto& item) {
    table.Field(0, "itemId", item.ItemId);
    table.Field(1, "start", item.Start);
    table.Field(2, "end", item.End);
    // Worked out from the item at the time of writing, so it has no key.
    table.Derived("duration", [&] { return item.Duration(); });
};

template <>
inline constexpr auto Layout<EVCommon::QueueState> = [](auto& table, auto& queue) {
    table.Field(0, "items", queue.Items);
    // Appears only for an empty queue, since false is a default.
    table.Derived("isEmpty", [&] { return queue.IsEmpty(); });
    table.Derived("slotsBusy", [&] { return queue.SlotsBusy(); });
    // The order of the test matters: Items is dereferenced only after TryPeek has succeeded. The
    // fallback 0 is itself a default, so such a queue shows no "totalDuration".
    table.Derived("totalDuration", [&] {
        // A list from the wire may hold absent jobs, and writing must not fail on them.
        return queue.TryPeek() && queue.Items->back() ? queue.TotalDuration() : 0;
    });
};

template <>
inline constexpr auto Layout<EVCommon::TrainerConfig> =
    [](auto& table, auto& config) { table.Field(0, "queueState", config.queueState); };

// Healers and unit upgraders keep the same single queue as trainers, so all three change together.
template <>
inline constexpr auto Layout<EVCommon::HealerConfig> = Layout<EVCommon::TrainerConfig>;

template <>
inline constexpr auto Layout<EVCommon::UnitUpgraderConfig> = Layout<EVCommon::TrainerConfig>;

template <>
inline constexpr auto Layout<EVCommon::ProducerConfig> =
    [](auto& table, auto& producer) { table.Field(0, "startedAt", producer.StartedAt); };

// The names are shorter than in ProducerConfig, where the start is "startedAt".
template <>
inline constexpr auto Layout<EVCommon::GlobalProducerConfig> = [](auto& table, auto& producer) {
    table.Field(0, "s", producer.StartedAt);
    table.Field(1, "e", producer.EncounterKilledAt);
};

template <>
inline constexpr auto Layout<EVCommon::LandCompositionItem> = [](auto& table, auto& item) {
    table.Field(0, "id", item.id);
    table.Field(1, "type", item.type);
    table.Field(2, "pos", item.pos);
    table.Field(3, "flipX", item.flipX);
    table.Field(4, "level", item.level);
    table.Field(5, "upgradeConfig", item.upgradeConfig);
    // Holds the running queue, while "trainer" in a construction's upgrade data describes what can
    // be trained.
    table.Field(6, "trainer", item.trainer);
    table.Field(7, "healer", item.healer);
    table.Field(8, "producer", item.producer);
};

template <>
inline constexpr auto Layout<EVCommon::LandEncounterItem> = [](auto& table, auto& item) {
    table.Field(0, "id", item.id);
    table.Field(1, "type", item.type);
    table.Field(2, "pos", item.pos);
};

// Same three rows as an encounter; nothing in the written item tells them apart except the list it
// is in.
template <>
inline constexpr auto Layout<EVCommon::LandDungeonItem> = Layout<EVCommon::LandEncounterItem>;

template <>
inline constexpr auto Layout<EVCommon::LandEntranceItem> = [](auto& table, auto& item) {
    table.Field(0, "id", item.Id);
    // The JSON calls this "name", although the member is Type.
    table.Field(1, "name", item.Type);
    table.Field(2, "pos", item.Pos);
};

template <>
inline constexpr auto Layout<EVCommon::LandZoneBlockerItem> = [](auto& table, auto& item) {
    table.Field(0, "id", item.Id);
    table.Field(1, "pos", item.Pos);
    table.Field(2, "size", item.Size);
};

// The same pair of names as in the encounter quest task.
template <>
inline constexpr auto Layout<EVCommon::GlobalEncounterItem> = [](auto& table, auto& item) {
    table.Field(0, "map", item.Map);
    table.Field(1, "encounter", item.Encounter);
};

template <>
inline constexpr auto Layout<EVCommon::OutpostItem> = [](auto& table, auto& item) {
    table.Field(0, "type", item.Type);
    table.Field(1, "pos", item.Pos);
    // Holds the owner's id; the readable name has a row of its own.
    table.Field(2, "owner", item.OwnerId);
    table.Field(3, "ownerName", item.OwnerName);
    table.Field(4, "updated", item.UpdatedAt);
};

// DungeonPrototype runs these rows too, so a new row here reaches dungeons and must not be called
// "icon", "title" or "description".
template <>
inline constexpr auto Layout<EVCommon::LandPrototype> = [](auto& table, auto& land) {
    table.Field(0, "name", land.name);
    table.Field(1, "composition", land.composition);
    table.Field(2, "encounters", land.encounters);
    table.Field(3, "dungeons", land.dungeons);
    table.Field(4, "blockers", land.ZoneBlockers);
};

} // namespace protocol

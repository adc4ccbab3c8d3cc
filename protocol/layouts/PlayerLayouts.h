/*
 * Maps the player, guild, unit and encounter records to rows of keys and JSON names, so one lambda
 * per record serves both the wire form and JSON. A reader or writer passes in its own table object
 * and the record, and the lambda hands over the rows in key order. The lambdas are generic and do
 * nothing until they are called, so nested records are handled by their own layouts. Each
 * specialisation must be visible before the code that first uses it, because the primary template
 * is just nullptr.
 */
#pragma once

#include "protocol/layouts/BattleLayouts.h"
#include "rules/guild/GuildInfo.h"
#include "rules/player/Player.h"

namespace protocol {

// The position in the array is the numeric value, so 0 is "fake", 1 is "GooglePlay" and 2 is
// "Facebook". Inserting a name anywhere but at the end shifts the meaning of those after it.
template <>
inline constexpr auto EnumNames<EVCommon::SocialAuthType> = std::array{"fake", "GooglePlay", "Facebook"};

// Makes JSON carry the name instead of the number, so the value 2 is written as "Facebook".
template <>
inline constexpr bool IsWrittenByName<EVCommon::SocialAuthType> = true;

// No IsWrittenByName goes with these names, so JSON accepts "Removed" when reading but writes 1.
template <>
inline constexpr auto EnumNames<EVCommon::RandomEncounterChangeSet::ChangeType> = std::array{"Added", "Removed"};

// Also read by name but written as a number: "Leader" is accepted and 1 is written.
template <>
inline constexpr auto EnumNames<EVCommon::GuildInfo::GuildMemberRole> = std::array{"Member", "Leader"};

template <>
inline constexpr auto Layout<EVCommon::UnitConfig> = [](auto& table, auto& unit) {
    // A JSON unit without "lvl" gets level 1, while one without key 0 on the wire gets 0.
    // AlwaysWritten keeps the member in JSON even when the level equals the default.
    table.Field(0, "lvl", unit.Level, {.Default = 1, .AlwaysWritten = true});
    table.Field(1, "aliveCount", unit.AliveCount);
    table.Field(2, "trainedCount", unit.TrainedCount);
    table.Field(3, "deadCount", unit.DeadCount);
    table.Field(4, "healingCount", unit.HealingCount);
    table.Field(5, "exp", unit.Exp);
    table.Field(6, "u", unit.UpgradeConfig);
};

template <>
inline constexpr auto Layout<EVCommon::UnitConfigDelta> = [](auto& table, auto& delta) {
    table.Field(0, "deadCount", delta.DeadCount);
    table.Field(1, "exp", delta.Exp);
};

template <>
inline constexpr auto Layout<EVCommon::EncounterUnitConfig> = [](auto& table, auto& unit) {
    table.Field(0, "type", unit.PrototypeName);
    // Rank 1 is left out of JSON and restored on reading, whereas rank 0 has to be written, since
    // its absence would read back as 1.
    table.Field(1, "rank", unit.Rank, {.Default = 1});
    table.Field(2, "pos", unit.Position);
};

template <>
inline constexpr auto Layout<EVCommon::QuestStatus> = [](auto& table, auto& quest) {
    table.Field(0, "questId", quest.QuestId);
    table.Field(1, "taskValue", quest.TaskValue);
    table.Field(2, "isActive", quest.IsActive);
};

template <>
inline constexpr auto Layout<EVCommon::ResourceRange> = [](auto& table, auto& range) {
    table.Field(0, "min", range.Min);
    table.Field(1, "max", range.Max);
};

template <>
inline constexpr auto Layout<EVCommon::RewardData> = [](auto& table, auto& reward) {
    table.Field(0, "xp", reward.XP);
    table.Field(1, "resources", reward.Resources);
    table.Field(2, "units", reward.Units);
    table.Field(3, "box", reward.LootBox);
    table.Field(4, "unlockables", reward.Unlockables);
};

template <>
inline constexpr auto Layout<EVCommon::RandomEncounterState> = [](auto& table, auto& state) {
    table.Field(0, "encounter", state.Encounter);
    table.Field(1, "spawnedAt", state.SpawnedAt);
    table.Field(2, "killedAt", state.KilledAt);
    table.Field(3, "groupId", state.GroupId);
    // Computed from the state while writing. An "id" found in incoming JSON is ignored, so it
    // cannot disagree with the fields it is derived from.
    table.Derived("id", [&] { return state.Id(); });
};

template <>
inline constexpr auto Layout<EVCommon::RandomEncounterChangeSet::Change> = [](auto& table, auto& change) {
    table.Field(0, "changeType", change.ChangeType);
    table.Field(1, "value", change.Value);
};

template <>
inline constexpr auto Layout<EVCommon::RandomEncounterChangeSet> = [](auto& table, auto& changeSet) {
    // The keys of this record start at 1. Moving the row to 0 would stop both sides from agreeing
    // on where the changes are.
    table.Field(1, "changes", changeSet.Changes);
    table.Derived("isEmpty", [&] { return changeSet.IsEmpty(); });
};

template <>
inline constexpr auto Layout<EVCommon::PlayerDeltaUpdate> = [](auto& table, auto& delta) {
    table.Field(0, "resourcesChanged", delta.ResourcesChanged);
    table.Field(1, "armyChanged", delta.ArmyChanged);
    table.Field(2, "unlockablesAdded", delta.UnlockablesAdded);
    table.Field(3, "resourceLimitsChanged", delta.ResourceLimitsChanged);
    table.Field(4, "randomEncounters", delta.RandomEncounters);
    table.Field(5, "globalProducersChanged", delta.GlobalProducersChanged);
};

template <>
inline constexpr auto Layout<EVCommon::GlobalMapState> =
    [](auto& table, auto& state) { table.Field(0, "p", state.Producers); };

template <>
inline constexpr auto Layout<EVCommon::EncounterState> = [](auto& table, auto& state) {
    table.Field(0, "id", state.Id);
    table.Field(1, "s", state.CombatStateSnapshot);
};

template <>
inline constexpr auto Layout<EVCommon::Player> = [](auto& table, auto& player) {
    table.Field(0, "id", player.Id);
    table.Field(1, "name", player.name);
    table.Field(2, "exp", player.exp);
    table.Field(3, "pvpPoints", player.pvpPoints);
    table.Field(4, "army", player.army);
    table.Field(5, "resources", player.resources);
    table.Field(6, "resourceLimits", player.resourceLimits);
    // Keys 7 and 9 have no row here. The later keys must keep their numbers, as closing the gaps
    // would make a peer take one member for another.
    table.Field(8, "currentLandId", player.CurrentLandId);
    table.Field(10, "quests", player.Quests);
    table.Field(11, "land", player.Land);
    // Secret concerns the log alone; the session key is still a normal row on the wire and in
    // JSON.
    table.Field(12, "session", player.SessionKey, {.Secret = true});
    table.Field(13, "social", player.LinkedSocial);
    table.Field(14, "defenders", player.Defenders);
    table.Field(15, "friends", player.Friends);
    table.Field(16, "guildId", player.GuildId);
    table.Field(17, "unlockables", player.Unlockables);
    table.Field(18, "rnd_encounters", player.RandomEncounters);
    table.Field(19, "globalMapState", player.GlobalMapState);
    table.Field(20, "currentEncounter", player.CurrentEncounter);
    // Having no key, the devices never travel on the wire, so a player read from there arrives
    // without them. They survive only a trip through JSON.
    table.JsonOnly("device", player.Devices, {.Secret = true});
    // Follows from the player itself, so it needs no key and is not restored when JSON is read.
    table.Derived("currentEncounterId", [&] { return player.CurrentEncounterId(); });
    table.Derived("_partitionKey", [&] { return player.PartitionKey(); });
};

template <>
inline constexpr auto Layout<EVCommon::PlayerSummary> = [](auto& table, auto& summary) {
    table.Field(0, "id", summary.Id);
    table.Field(1, "name", summary.Name);
    table.Field(2, "level", summary.Level);
};

template <>
inline constexpr auto Layout<EVCommon::GuildInfo::GuildMemberInfo> = [](auto& table, auto& member) {
    table.Field(0, "id", member.Id);
    table.Field(1, "role", member.Role);
};

template <>
inline constexpr auto Layout<EVCommon::GuildInfo> = [](auto& table, auto& guild) {
    table.Field(0, "id", guild.Id);
    table.Field(1, "name", guild.Name);
    table.Field(2, "description", guild.Description);
    table.Field(3, "exp", guild.Exp);
    table.Field(4, "members", guild.Members);
    table.Field(5, "pendingInvites", guild.PendingInvites);
};

} // namespace protocol

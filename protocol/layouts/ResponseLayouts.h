/*
 * Describes the responses and the key table of the IResponse union, in the same two steps as for
 * requests: the union key picks the class through ForEachCase, and the class's layout then lists
 * its members. The numbering is separate from that of the requests, so a response's key says
 * nothing about the request it may answer. Records nested in a response, such as the player, use
 * the layouts of the included header.
 */
#pragma once

#include "protocol/layouts/PlayerLayouts.h"
#include "protocol/messages/Responses.h"

namespace protocol {

template <>
inline constexpr auto Layout<EVCommon::ErrorResponse> =
    [](auto& table, auto& response) { table.Field(0, "exception", response.Exception); };

// The two forms differ here, as one row exists on the wire only.
template <>
inline constexpr auto Layout<EVCommon::LandResponse> = [](auto& table, auto& response) {
    table.Field(0, "id", response.Id);
    table.Field(1, "land", response.Land);
    table.Field(2, "ownerName", response.OwnerName);
    // Has a key but no JSON name, so the flag does not appear in JSON and is not restored from it.
    // It still takes up key 3, which a later row must not reuse.
    table.WireOnly(3, response.HasDefenders);
};

// Player secrets are marked in the player's own layout, so no option is needed on this row.
template <>
inline constexpr auto Layout<EVCommon::PlayerResponse> = [](auto& table, auto& response) {
    table.Field(0, "player", response.Player);
    table.Field(1, "serverTime", response.ServerTime);
};

template <>
inline constexpr auto Layout<EVCommon::CreateConstructionResponse> =
    [](auto& table, auto& response) { table.Field(0, "landCompositionItem", response.LandCompositionItem); };

template <>
inline constexpr auto Layout<EVCommon::DestroyConstructionResponse> =
    [](auto& table, auto& response) { table.Field(0, "id", response.id); };

template <>
inline constexpr auto Layout<EVCommon::ResourceUpdateResponse> =
    [](auto& table, auto& response) { table.Field(0, "resources", response.Resources); };

template <>
inline constexpr auto Layout<EVCommon::PingResponse> = [](auto& table, auto& response) {
    table.Field(0, "serverTime", response.ServerTime);
    table.Field(1, "latency", response.Latency);
};

// Only keys 2 and 4 are used. The numbers are the contract with the peer, so the rows must not be
// renumbered from 0.
template <>
inline constexpr auto Layout<EVCommon::EncounterEnterResponse> = [](auto& table, auto& response) {
    table.Field(2, "enemyWaves", response.EnemyWaves);
    table.Field(4, "encounterState", response.EncounterState);
};

template <>
inline constexpr auto Layout<EVCommon::EncounterCommandResponse> =
    [](auto& table, auto& response) { table.Field(0, "stepId", response.StepId); };

// Starts at key 1, so key 0 is unused, and a reader must go by the key of each row and not by its
// position in the list.
template <>
inline constexpr auto Layout<EVCommon::EncounterLeaveResponse> = [](auto& table, auto& response) {
    table.Field(1, "isVictory", response.IsVictory);
    table.Field(2, "reward", response.Reward);
    table.Field(3, "unitChanges", response.UnitChanges);
};

// Has the same rows as the quest update response. The union key separates them: 16 for this one
// and 18 for the update.
template <>
inline constexpr auto Layout<EVCommon::QuestAcquireResponse> = [](auto& table, auto& response) {
    table.Field(0, "index", response.Index);
    table.Field(1, "status", response.Status);
};

// Carries the index without a status, unlike the other two quest responses.
template <>
inline constexpr auto Layout<EVCommon::QuestCompleteResponse> =
    [](auto& table, auto& response) { table.Field(0, "index", response.Index); };

template <>
inline constexpr auto Layout<EVCommon::QuestUpdateResponse> = [](auto& table, auto& response) {
    table.Field(0, "index", response.Index);
    table.Field(1, "status", response.Status);
};

template <>
inline constexpr auto Layout<EVCommon::ZoneBlockerRemoveResponse> =
    [](auto& table, auto& response) { table.Field(0, "id", response.Id); };

// As in the social requests, JSON writes the type by name, so 2 becomes "Facebook", and reads it
// by name as well.
template <>
inline constexpr auto Layout<EVCommon::SocialBindUpdateResponse> = [](auto& table, auto& response) {
    table.Field(0, "socialAuthType", response.SocialAuthType);
    table.Field(1, "socialId", response.SocialId);
};

// The token is the whole content of this response and is masked in the log, so a logged message
// shows that it was sent but not its value.
template <>
inline constexpr auto Layout<EVCommon::DeviceLinkUpdatedResponse> =
    [](auto& table, auto& response) { table.Field(0, "token", response.Token, {.Secret = true}); };

template <>
inline constexpr auto Layout<EVCommon::DefendersUpdateResponse> =
    [](auto& table, auto& response) { table.Field(0, "defenders", response.Defenders); };

template <>
inline constexpr auto Layout<EVCommon::GuildInfoResponse> =
    [](auto& table, auto& response) { table.Field(0, "guildInfo", response.GuildInfo); };

template <>
inline constexpr auto Layout<EVCommon::PlayerDeltaUpdateResponse> =
    [](auto& table, auto& response) { table.Field(0, "data", response.Data); };

// The construction's id comes first and the rows after it describe its parts. As a plain number, a
// level of 0 would be left out of JSON and filled in again as 0, so JSON does not distinguish 0
// from a missing level.
template <>
inline constexpr auto Layout<EVCommon::ConstructionPartialUpdateResponse> = [](auto& table, auto& response) {
    table.Field(0, "constructionId", response.ConstructionId);
    table.Field(1, "trainerConfig", response.TrainerConfig);
    table.Field(2, "healerConfig", response.HealerConfig);
    table.Field(3, "upgradeConfig", response.UpgradeConfig);
    table.Field(4, "producerConfig", response.ProducerConfig);
    table.Field(5, "level", response.Level);
    table.Field(6, "gridPosition", response.GridPosition);
};

template <>
inline constexpr auto Layout<EVCommon::ConstructionResourceCollectResponse> = [](auto& table, auto& response) {
    table.Field(0, "constructionId", response.ConstructionId);
    table.Field(1, "resources", response.Resources);
    table.Field(2, "units", response.Units);
};

template <>
inline constexpr auto Layout<EVCommon::GuildInviteResponse> = [](auto& table, auto& response) {
    table.Field(0, "guildId", response.GuildId);
    table.Field(1, "result", response.Result);
};

// HasMore travels beside the page number, so the receiver can tell whether to ask for another page
// without a total count.
template <>
inline constexpr auto Layout<EVCommon::GuildSearchResponse> = [](auto& table, auto& response) {
    table.Field(0, "currentPage", response.CurrentPage);
    table.Field(1, "hasMore", response.HasMore);
    table.Field(2, "guilds", response.Guilds);
};

template <>
inline constexpr auto Layout<EVCommon::GlobalProducerCollectResponse> = [](auto& table, auto& response) {
    table.Field(0, "producerId", response.ProducerId);
    table.Field(1, "resources", response.Resources);
};

// The sender sits between the chat type and the message, so the keys differ from those of the chat
// request: the message is key 3 here but key 1 there.
template <>
inline constexpr auto Layout<EVCommon::ChatResponse> = [](auto& table, auto& response) {
    table.Field(0, "timeStamp", response.TimeStamp);
    table.Field(1, "chatType", response.ChatType);
    table.Field(2, "sender", response.Sender);
    table.Field(3, "message", response.Message);
};

template <>
inline constexpr auto Layout<EVCommon::KnownPlayersResponse> =
    [](auto& table, auto& response) { table.Field(0, "playerSummaries", response.PlayerSummaries); };

// Meets IsUnion through its Name, just as the request union does, but has no IsReserved, so code
// shared by both unions cannot rely on that function.
template <>
struct UnionLayout<EVCommon::IResponse> {
    // Identifies the union on the wire and is independent of the C++ type name, which can change
    // without it.
    static constexpr std::string_view Name = "EVCommon.Network.Message.IResponse";

    // Works as the request table does: a generic visitor, passed by value, is called for each case
    // without an early exit. Keys have to be unique, since a repeated key would match two classes.
    // Compare keys across the unions with care: 13 is EncounterEnterResponse here but
    // ConstructionHealRequest among the requests.
    static void ForEachCase(auto visit) {
        using namespace EVCommon;
        visit(Case<0, ErrorResponse>{"ErrorResponse"});
        visit(Case<1, LandResponse>{"LandResponse"});
        visit(Case<2, PlayerResponse>{"PlayerResponse"});
        visit(Case<3, CreateConstructionResponse>{"CreateConstructionResponse"});
        visit(Case<4, DestroyConstructionResponse>{"DestroyConstructionResponse"});
        // Key 5 has no case, and neither do 8 to 12 and 19 further down. The gaps keep the
        // remaining classes at their numbers, so PingResponse stays at 7.
        visit(Case<6, ResourceUpdateResponse>{"ResourceUpdateResponse"});
        visit(Case<7, PingResponse>{"PingResponse"});
        visit(Case<13, EncounterEnterResponse>{"EncounterEnterResponse"});
        visit(Case<14, EncounterCommandResponse>{"EncounterCommandResponse"});
        visit(Case<15, EncounterLeaveResponse>{"EncounterLeaveResponse"});
        visit(Case<16, QuestAcquireResponse>{"QuestAcquireResponse"});
        visit(Case<17, QuestCompleteResponse>{"QuestCompleteResponse"});
        visit(Case<18, QuestUpdateResponse>{"QuestUpdateResponse"});
        visit(Case<20, ZoneBlockerRemoveResponse>{"ZoneBlockerRemoveResponse"});
        visit(Case<21, SocialBindUpdateResponse>{"SocialBindUpdateResponse"});
        visit(Case<22, DeviceLinkUpdatedResponse>{"DeviceLinkUpdatedResponse"});
        visit(Case<23, DefendersUpdateResponse>{"DefendersUpdateResponse"});
        visit(Case<24, GuildInfoResponse>{"GuildInfoResponse"});
        visit(Case<25, PlayerDeltaUpdateResponse>{"PlayerDeltaUpdateResponse"});
        visit(Case<26, ConstructionPartialUpdateResponse>{"ConstructionPartialUpdateResponse"});
        visit(Case<27, ConstructionResourceCollectResponse>{"ConstructionResourceCollectResponse"});
        visit(Case<28, GuildInviteResponse>{"GuildInviteResponse"});
        visit(Case<29, GuildSearchResponse>{"GuildSearchResponse"});
        visit(Case<30, GlobalProducerCollectResponse>{"GlobalProducerCollectResponse"});
        visit(Case<31, ChatResponse>{"ChatResponse"});
        // Each class listed here has a layout above. A new one needs the same, together with a key
        // that no other case uses.
        visit(Case<32, KnownPlayersResponse>{"KnownPlayersResponse"});
    }
};

} // namespace protocol

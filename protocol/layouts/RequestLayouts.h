/*
 * Describes the requests and the key table that selects among them. A reader or writer of the
 * IRequest union walks ForEachCase to match a key with a class, then applies that class's layout
 * to its members. Keys inside a layout are local to the record, while the keys in the union
 * identify the class, so the two sets of numbers are independent. A new request needs both a
 * layout and a case with an unused key.
 */
#pragma once

#include "protocol/layouts/PlayerLayouts.h"
#include "protocol/messages/Requests.h"

namespace protocol {

// The second parameter is auto&, so the same lambda binds to a const request when writing and to a
// mutable one when reading.
template <>
inline constexpr auto Layout<EVCommon::PingRequest> =
    [](auto& table, auto& request) { table.Field(0, "clientTime", request.ClientTime); };

template <>
inline constexpr auto Layout<EVCommon::LandRequest> =
    [](auto& table, auto& request) { table.Field(0, "id", request.Id); };

// The JSON names are spelled out separately from the members, so renaming a member such as pos
// leaves both forms unchanged, while editing the string changes JSON alone.
template <>
inline constexpr auto Layout<EVCommon::CreateConstructionRequest> = [](auto& table, auto& request) {
    // An ordinary field of this record. It is not the "type" member by which JSON selects a class
    // in a polymorphic family.
    table.Field(0, "type", request.type);
    table.Field(1, "pos", request.pos);
    table.Field(2, "isSpecialsSpendAllowed", request.IsSpecialsSpendAllowed);
    table.Field(3, "isFlipX", request.IsFlipX);
};

template <>
inline constexpr auto Layout<EVCommon::DestroyConstructionRequest> = [](auto& table, auto& request) {
    table.Field(0, "id", request.id);
    table.Field(1, "reason", request.Reason);
};

// Names an entry by construction and index, with the same rows as the train cancel request. Only
// the key in the union, 5 here and 7 there, tells the two apart on the wire.
template <>
inline constexpr auto Layout<EVCommon::ConstructionTrainCollectRequest> = [](auto& table, auto& request) {
    table.Field(0, "constructionId", request.ConstructionId);
    table.Field(1, "index", request.Index);
};

// Shares its rows with the heal request, so the bytes of the members alone do not say which action
// is meant; the case key does, 6 for this one and 13 for healing.
template <>
inline constexpr auto Layout<EVCommon::ConstructionTrainRequest> = [](auto& table, auto& request) {
    table.Field(0, "constructionId", request.ConstructionId);
    table.Field(1, "itemId", request.ItemId);
    table.Field(2, "isSpecialsSpendAllowed", request.IsSpecialsSpendAllowed);
};

template <>
inline constexpr auto Layout<EVCommon::ConstructionTrainCancelRequest> = [](auto& table, auto& request) {
    table.Field(0, "constructionId", request.ConstructionId);
    table.Field(1, "index", request.Index);
};

template <>
inline constexpr auto Layout<EVCommon::ConstructionResourceCollectRequest> =
    [](auto& table, auto& request) { table.Field(0, "constructionId", request.ConstructionId); };

// Unlike the train and heal requests, key 1 holds a level here and not an item. Keys have meaning
// only within their own record.
template <>
inline constexpr auto Layout<EVCommon::ConstructionUpgradeRequest> = [](auto& table, auto& request) {
    table.Field(0, "constructionId", request.ConstructionId);
    table.Field(1, "level", request.Level);
    table.Field(2, "isSpecialsSpendAllowed", request.IsSpecialsSpendAllowed);
};

template <>
inline constexpr auto Layout<EVCommon::ConstructionUpgradeCollectRequest> =
    [](auto& table, auto& request) { table.Field(0, "constructionId", request.ConstructionId); };

template <>
inline constexpr auto Layout<EVCommon::ConstructionMoveRequest> = [](auto& table, auto& request) {
    table.Field(0, "constructionId", request.ConstructionId);
    table.Field(1, "position", request.Position);
    table.Field(2, "isFlipX", request.IsFlipX);
};

// Matches the rows of the train collect request, but belongs to key 12 of the union.
template <>
inline constexpr auto Layout<EVCommon::ConstructionHealCollectRequest> = [](auto& table, auto& request) {
    table.Field(0, "constructionId", request.ConstructionId);
    table.Field(1, "index", request.Index);
};

template <>
inline constexpr auto Layout<EVCommon::ConstructionHealRequest> = [](auto& table, auto& request) {
    table.Field(0, "constructionId", request.ConstructionId);
    table.Field(1, "itemId", request.ItemId);
    table.Field(2, "isSpecialsSpendAllowed", request.IsSpecialsSpendAllowed);
};

template <>
inline constexpr auto Layout<EVCommon::ConstructionHealCancelRequest> = [](auto& table, auto& request) {
    table.Field(0, "constructionId", request.ConstructionId);
    table.Field(1, "index", request.Index);
};

template <>
inline constexpr auto Layout<EVCommon::EncounterEnterRequest> =
    [](auto& table, auto& request) { table.Field(0, "id", request.Id); };

template <>
inline constexpr auto Layout<EVCommon::EncounterCommandRequest> = [](auto& table, auto& request) {
    table.Field(0, "stepId", request.StepId);
    table.Field(1, "command", request.Command);
};

// An empty layout is not the same as none. The lambda makes HasLayout true, so the request can be
// read and written as a record without members; without this specialisation the type would fall
// back to nullptr and have no layout.
template <>
inline constexpr auto Layout<EVCommon::EncounterLeaveRequest> = [](auto&, auto&) {};

template <>
inline constexpr auto Layout<EVCommon::ConstructionTrainInstantRequest> =
    [](auto& table, auto& request) { table.Field(0, "constructionId", request.ConstructionId); };

template <>
inline constexpr auto Layout<EVCommon::ConstructionHealInstantRequest> =
    [](auto& table, auto& request) { table.Field(0, "constructionId", request.ConstructionId); };

// Carries no members, so the case key 22 is all the information this request holds.
template <>
inline constexpr auto Layout<EVCommon::CheatsResetLandRequest> = [](auto&, auto&) {};

template <>
inline constexpr auto Layout<EVCommon::ConstructionUpgradeSpeedUpRequest> =
    [](auto& table, auto& request) { table.Field(0, "constructionId", request.ConstructionId); };

template <>
inline constexpr auto Layout<EVCommon::ZoneBlockerRemoveRequest> =
    [](auto& table, auto& request) { table.Field(0, "id", request.Id); };

// The ticket is marked Secret so that logging a request masks it, while the type of account beside
// it stays readable. In JSON that type is written by name, for instance "GooglePlay" for 1,
// because IsWrittenByName is set for its enumeration.
template <>
inline constexpr auto Layout<EVCommon::SocialBindRequest> = [](auto& table, auto& request) {
    table.Field(0, "socialAuthType", request.SocialAuthType);
    table.Field(1, "sessionTicket", request.SessionTicket, {.Secret = true});
};

template <>
inline constexpr auto Layout<EVCommon::DefendersUpdateRequest> =
    [](auto& table, auto& request) { table.Field(0, "defenders", request.Defenders); };

template <>
inline constexpr auto Layout<EVCommon::GuildCreateRequest> = [](auto& table, auto& request) {
    table.Field(0, "name", request.Name);
    table.Field(1, "description", request.Description);
};

template <>
inline constexpr auto Layout<EVCommon::GuildInfoRequest> =
    [](auto& table, auto& request) { table.Field(0, "id", request.Id); };

template <>
inline constexpr auto Layout<EVCommon::GuildInviteRequest> =
    [](auto& table, auto& request) { table.Field(0, "guildId", request.GuildId); };

template <>
inline constexpr auto Layout<EVCommon::GuildDisbandRequest> =
    [](auto& table, auto& request) { table.Field(0, "id", request.Id); };

template <>
inline constexpr auto Layout<EVCommon::UpgradeUnitRequest> = [](auto& table, auto& request) {
    table.Field(0, "unitId", request.UnitId);
    table.Field(1, "isSpecialsSpendAllowed", request.IsSpecialsSpendAllowed);
};

template <>
inline constexpr auto Layout<EVCommon::UpgradeUnitCollectRequest> =
    [](auto& table, auto& request) { table.Field(0, "unitId", request.UnitId); };

// The cancel request names the construction and an index within it, whereas starting or collecting
// a unit upgrade goes by the unit's id. The two kinds of identifier are not interchangeable.
template <>
inline constexpr auto Layout<EVCommon::ConstructionUpgradeUnitCancelRequest> = [](auto& table, auto& request) {
    table.Field(0, "constructionId", request.ConstructionId);
    table.Field(1, "index", request.Index);
};

template <>
inline constexpr auto Layout<EVCommon::ConstructionUpgradeUnitInstantRequest> =
    [](auto& table, auto& request) { table.Field(0, "constructionId", request.ConstructionId); };

// Has the same rows as the bind request and differs from it by its key, 38 against 28. Any change
// to how the ticket is masked has to be made in both places.
template <>
inline constexpr auto Layout<EVCommon::SocialLoginRequest> = [](auto& table, auto& request) {
    table.Field(0, "socialAuthType", request.SocialAuthType);
    table.Field(1, "sessionTicket", request.SessionTicket, {.Secret = true});
};

template <>
inline constexpr auto Layout<EVCommon::GuildInviteAcceptRequest> =
    [](auto& table, auto& request) { table.Field(0, "playerId", request.PlayerId); };

template <>
inline constexpr auto Layout<EVCommon::GuildInviteRevokeRequest> = [](auto& table, auto& request) {
    table.Field(0, "guildId", request.GuildId);
    table.Field(1, "playerId", request.PlayerId);
};

// A page of 0 is the default for a number, so JSON leaves it out and a search without "page" is
// read as page 0.
template <>
inline constexpr auto Layout<EVCommon::GuildSearchRequest> = [](auto& table, auto& request) {
    table.Field(0, "page", request.Page);
    table.Field(1, "query", request.Query);
};

template <>
inline constexpr auto Layout<EVCommon::GuildLeaveRequest> =
    [](auto& table, auto& request) { table.Field(0, "id", request.Id); };

template <>
inline constexpr auto Layout<EVCommon::GlobalProducerCollectRequest> =
    [](auto& table, auto& request) { table.Field(0, "producerId", request.ProducerId); };

template <>
inline constexpr auto Layout<EVCommon::ChatRequest> = [](auto& table, auto& request) {
    table.Field(0, "chatType", request.ChatType);
    table.Field(1, "message", request.Message);
};

// Its Name member is what makes IRequest satisfy IsUnion, and ForEachCase is the single list tying
// keys, classes and names together.
template <>
struct UnionLayout<EVCommon::IRequest> {
    // Part of the wire format, so it stays as it is even if the C++ class or namespace is renamed.
    static constexpr std::string_view Name = "EVCommon.Network.Message.IRequest";

    /// The keys of the two quest requests, which the server keeps to itself and which have no layout.
    static constexpr bool IsReserved(int key) { return key == 18 || key == 19; }

    // Calls the visitor once per class, in ascending key order. Key and class are template
    // arguments, so the visitor must be generic and can use both at compile time; only the name is
    // a runtime value. The visitor is taken by value and its result is dropped, so it has to
    // report a match through something it captured by reference, and the walk goes on after a
    // match.
    static void ForEachCase(auto visit) {
        using namespace EVCommon;
        // A key is permanent once a peer uses it. Key 1 has no case, so LandRequest stays at 2 and
        // does not move down.
        visit(Case<0, PingRequest>{"PingRequest"});
        visit(Case<2, LandRequest>{"LandRequest"});
        visit(Case<3, CreateConstructionRequest>{"CreateConstructionRequest"});
        visit(Case<4, DestroyConstructionRequest>{"DestroyConstructionRequest"});
        visit(Case<5, ConstructionTrainCollectRequest>{"ConstructionTrainCollectRequest"});
        visit(Case<6, ConstructionTrainRequest>{"ConstructionTrainRequest"});
        visit(Case<7, ConstructionTrainCancelRequest>{"ConstructionTrainCancelRequest"});
        visit(Case<8, ConstructionResourceCollectRequest>{"ConstructionResourceCollectRequest"});
        visit(Case<9, ConstructionUpgradeRequest>{"ConstructionUpgradeRequest"});
        visit(Case<10, ConstructionUpgradeCollectRequest>{"ConstructionUpgradeCollectRequest"});
        visit(Case<11, ConstructionMoveRequest>{"ConstructionMoveRequest"});
        visit(Case<12, ConstructionHealCollectRequest>{"ConstructionHealCollectRequest"});
        visit(Case<13, ConstructionHealRequest>{"ConstructionHealRequest"});
        visit(Case<14, ConstructionHealCancelRequest>{"ConstructionHealCancelRequest"});
        visit(Case<15, EncounterEnterRequest>{"EncounterEnterRequest"});
        visit(Case<16, EncounterCommandRequest>{"EncounterCommandRequest"});
        visit(Case<17, EncounterLeaveRequest>{"EncounterLeaveRequest"});
        // The table jumps from 17 to 20 because IsReserved claims 18 and 19. A reader that finds
        // no case can ask it: 18 gives true, while a plain gap such as 23 gives false.
        visit(Case<20, ConstructionTrainInstantRequest>{"ConstructionTrainInstantRequest"});
        visit(Case<21, ConstructionHealInstantRequest>{"ConstructionHealInstantRequest"});
        visit(Case<22, CheatsResetLandRequest>{"CheatsResetLandRequest"});
        // Keys 23, 24 and 26 have no case either, and IsReserved does not cover them, so they
        // count as unknown.
        visit(Case<25, ConstructionUpgradeSpeedUpRequest>{"ConstructionUpgradeSpeedUpRequest"});
        visit(Case<27, ZoneBlockerRemoveRequest>{"ZoneBlockerRemoveRequest"});
        visit(Case<28, SocialBindRequest>{"SocialBindRequest"});
        visit(Case<29, DefendersUpdateRequest>{"DefendersUpdateRequest"});
        visit(Case<30, GuildCreateRequest>{"GuildCreateRequest"});
        visit(Case<31, GuildInfoRequest>{"GuildInfoRequest"});
        visit(Case<32, GuildInviteRequest>{"GuildInviteRequest"});
        visit(Case<33, GuildDisbandRequest>{"GuildDisbandRequest"});
        visit(Case<34, UpgradeUnitRequest>{"UpgradeUnitRequest"});
        visit(Case<35, UpgradeUnitCollectRequest>{"UpgradeUnitCollectRequest"});
        visit(Case<36, ConstructionUpgradeUnitCancelRequest>{"ConstructionUpgradeUnitCancelRequest"});
        visit(Case<37, ConstructionUpgradeUnitInstantRequest>{"ConstructionUpgradeUnitInstantRequest"});
        visit(Case<38, SocialLoginRequest>{"SocialLoginRequest"});
        visit(Case<39, GuildInviteAcceptRequest>{"GuildInviteAcceptRequest"});
        visit(Case<40, GuildInviteRevokeRequest>{"GuildInviteRevokeRequest"});
        visit(Case<41, GuildSearchRequest>{"GuildSearchRequest"});
        visit(Case<42, GuildLeaveRequest>{"GuildLeaveRequest"});
        visit(Case<43, GlobalProducerCollectRequest>{"GlobalProducerCollectRequest"});
        // The highest key in use. Adding a class after it leaves every existing key untouched.
        visit(Case<44, ChatRequest>{"ChatRequest"});
    }
};

} // namespace protocol

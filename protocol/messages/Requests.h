#pragma once

#include "protocol/messages/MessageEnums.h"
#include "rules/battle/Commands.h"
#include "rules/player/Player.h"

#include <variant>

namespace EVCommon {

struct PingRequest {
    Timestamp ClientTime;
};

struct LandRequest {
    Guid Id;
};

struct CreateConstructionRequest {
    String type;
    Vector2i pos;
    bool IsSpecialsSpendAllowed = false;
    bool IsFlipX = false;
};

struct DestroyConstructionRequest {
    Guid id;
    DestroyConstructionReason Reason{};
};

struct ConstructionTrainCollectRequest {
    Guid ConstructionId;
    /// -1 collects every finished unit.
    int Index = 0;
};

struct ConstructionTrainRequest {
    Guid ConstructionId;
    String ItemId;
    bool IsSpecialsSpendAllowed = false;
};

struct ConstructionTrainCancelRequest {
    Guid ConstructionId;
    int Index = 0;
};

struct ConstructionResourceCollectRequest {
    Guid ConstructionId;
};

struct ConstructionUpgradeRequest {
    Guid ConstructionId;
    /// The level to reach.
    int Level = 0;
    bool IsSpecialsSpendAllowed = false;
};

struct ConstructionUpgradeCollectRequest {
    Guid ConstructionId;
};

struct ConstructionMoveRequest {
    Guid ConstructionId;
    Vector2i Position;
    bool IsFlipX = false;
};

struct ConstructionHealCollectRequest {
    Guid ConstructionId;
    /// -1 collects every finished unit.
    int Index = 0;
};

struct ConstructionHealRequest {
    Guid ConstructionId;
    String ItemId;
    bool IsSpecialsSpendAllowed = false;
};

struct ConstructionHealCancelRequest {
    Guid ConstructionId;
    int Index = 0;
};

struct EncounterEnterRequest {
    /// Of an encounter, a world-map producer or another player's land.
    Guid Id;
};

struct EncounterCommandRequest {
    /// The tracker's `Progress` before the command.
    int StepId = 0;
    Optional<AbstractCommand> Command;
};

struct EncounterLeaveRequest {};

struct ConstructionTrainInstantRequest {
    Guid ConstructionId;
};

struct ConstructionHealInstantRequest {
    Guid ConstructionId;
};

struct CheatsResetLandRequest {};

struct ConstructionUpgradeSpeedUpRequest {
    Guid ConstructionId;
};

struct ZoneBlockerRemoveRequest {
    Guid Id;
};

struct SocialBindRequest {
    EVCommon::SocialAuthType SocialAuthType{};
    String SessionTicket;
};

struct DefendersUpdateRequest {
    List<EncounterUnitConfig> Defenders;
};

struct GuildCreateRequest {
    String Name;
    String Description;
};

struct GuildInfoRequest {
    Guid Id;
};

struct GuildInviteRequest {
    /// The guild that the player asks to join.
    Guid GuildId;
};

struct GuildDisbandRequest {
    Guid Id;
};

struct UpgradeUnitRequest {
    String UnitId;
    bool IsSpecialsSpendAllowed = false;
};

struct UpgradeUnitCollectRequest {
    String UnitId;
};

struct ConstructionUpgradeUnitCancelRequest {
    Guid ConstructionId;
    int Index = 0;
};

struct ConstructionUpgradeUnitInstantRequest {
    Guid ConstructionId;
};

struct SocialLoginRequest {
    EVCommon::SocialAuthType SocialAuthType{};
    String SessionTicket;
};

struct GuildInviteAcceptRequest {
    Guid PlayerId;
};

struct GuildInviteRevokeRequest {
    Guid GuildId;
    Guid PlayerId;
};

struct GuildSearchRequest {
    /// Counted from 1.
    int Page = 0;
    String Query;
};

struct GuildLeaveRequest {
    /// The guild's, to leave it; a member's, to remove that member.
    Guid Id;
};

struct GlobalProducerCollectRequest {
    Guid ProducerId;
};

struct ChatRequest {
    EVCommon::ChatType ChatType{};
    String Message;
};

// The server alone drives quests. These two hold their keys but have no layout, so they are no `IRequest`.
struct QuestAcquireRequest {
    String QuestId;
};

struct QuestCompleteRequest {
    String QuestId;
};

/// Any message from client to server; none is answered as such. Use `std::visit` and `std::get_if` on it.
struct IRequest
    : std::variant<PingRequest, LandRequest, CreateConstructionRequest, DestroyConstructionRequest,
                   ConstructionTrainCollectRequest, ConstructionTrainRequest, ConstructionTrainCancelRequest,
                   ConstructionResourceCollectRequest, ConstructionUpgradeRequest, ConstructionUpgradeCollectRequest,
                   ConstructionMoveRequest, ConstructionHealCollectRequest, ConstructionHealRequest,
                   ConstructionHealCancelRequest, EncounterEnterRequest, EncounterCommandRequest, EncounterLeaveRequest,
                   ConstructionTrainInstantRequest, ConstructionHealInstantRequest, CheatsResetLandRequest,
                   ConstructionUpgradeSpeedUpRequest, ZoneBlockerRemoveRequest, SocialBindRequest,
                   DefendersUpdateRequest, GuildCreateRequest, GuildInfoRequest, GuildInviteRequest,
                   GuildDisbandRequest, UpgradeUnitRequest, UpgradeUnitCollectRequest,
                   ConstructionUpgradeUnitCancelRequest, ConstructionUpgradeUnitInstantRequest, SocialLoginRequest,
                   GuildInviteAcceptRequest, GuildInviteRevokeRequest, GuildSearchRequest, GuildLeaveRequest,
                   GlobalProducerCollectRequest, ChatRequest> {
    using variant::variant;

    // Out of line, so that each user is spared compiling them for every alternative.
    IRequest();
    IRequest(const IRequest&);
    IRequest(IRequest&&) noexcept;
    IRequest& operator=(const IRequest&);
    IRequest& operator=(IRequest&&) noexcept;
    ~IRequest();
};

} // namespace EVCommon

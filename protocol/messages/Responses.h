#pragma once

#include "protocol/messages/MessageEnums.h"
#include "rules/guild/GuildInfo.h"
#include "rules/player/Player.h"

#include <variant>

namespace EVCommon {

struct ErrorResponse {
    NetworkException Exception{};
};

struct LandResponse {
    Guid Id;
    Ref<LandPrototype> Land;
    String OwnerName;
    bool HasDefenders = false;
};

struct PlayerResponse {
    Ref<EVCommon::Player> Player;
    Timestamp ServerTime;
};

struct CreateConstructionResponse {
    Ref<EVCommon::LandCompositionItem> LandCompositionItem;
};

struct DestroyConstructionResponse {
    Guid id;
};

struct ResourceUpdateResponse {
    /// The complete new totals.
    Amounts Resources;
};

struct PingResponse {
    Timestamp ServerTime;
    TimeSpan Latency{};
};

struct EncounterEnterResponse {
    EncounterWaves EnemyWaves;
    Ref<EVCommon::EncounterState> EncounterState;

    // These three never travel and are obsolete: the battle is in `EncounterState`.
    int Seed = 0;
    Guid Id() const { return EncounterState->Id; }
    String Type() const {
        const auto& snapshot = EncounterState->CombatStateSnapshot;
        return snapshot ? snapshot->PrototypeName : String();
    }
};

struct EncounterCommandResponse {
    int StepId = 0;
};

struct EncounterLeaveResponse {
    bool IsVictory = false;
    RewardData Reward;
    Map<std::string, UnitConfigDelta> UnitChanges;
};

struct QuestAcquireResponse {
    /// A position in the profile's quest list.
    int Index = 0;
    QuestStatus Status;
};

struct QuestCompleteResponse {
    int Index = 0;
};

struct QuestUpdateResponse {
    int Index = 0;
    QuestStatus Status;
};

struct ZoneBlockerRemoveResponse {
    Guid Id;
};

struct SocialBindUpdateResponse {
    EVCommon::SocialAuthType SocialAuthType{};
    /// Absent when the account is no longer linked.
    String SocialId;
};

struct DeviceLinkUpdatedResponse {
    String Token;
};

struct DefendersUpdateResponse {
    List<EncounterUnitConfig> Defenders;
};

struct GuildInfoResponse {
    /// Absent when the player has no guild.
    Ref<EVCommon::GuildInfo> GuildInfo;
};

struct PlayerDeltaUpdateResponse {
    PlayerDeltaUpdate Data;
};

/// An absent member leaves that side of the construction as it is.
struct ConstructionPartialUpdateResponse {
    Guid ConstructionId;
    Ref<EVCommon::TrainerConfig> TrainerConfig;
    Ref<EVCommon::HealerConfig> HealerConfig;
    Ref<EVCommon::UpgradeConfig> UpgradeConfig;
    Ref<EVCommon::ProducerConfig> ProducerConfig;
    Optional<int> Level;
    Optional<Vector2i> GridPosition;
};

struct ConstructionResourceCollectResponse {
    Guid ConstructionId;
    Amounts Resources;
    Amounts Units;
};

struct GuildInviteResponse {
    Guid GuildId;
    bool Result = false;
};

struct GuildSearchResponse {
    int CurrentPage = 0;
    bool HasMore = false;
    List<Ref<GuildInfo>> Guilds;
};

struct GlobalProducerCollectResponse {
    Guid ProducerId;
    Amounts Resources;
};

struct ChatResponse {
    Timestamp TimeStamp;
    EVCommon::ChatType ChatType{};
    Guid Sender;
    String Message;
};

struct KnownPlayersResponse {
    List<Ref<PlayerSummary>> PlayerSummaries;
};

/// Any message from server to client. Use `std::visit` and `std::get_if` on it.
struct IResponse
    : std::variant<ErrorResponse, LandResponse, PlayerResponse, CreateConstructionResponse, DestroyConstructionResponse,
                   ResourceUpdateResponse, PingResponse, EncounterEnterResponse, EncounterCommandResponse,
                   EncounterLeaveResponse, QuestAcquireResponse, QuestCompleteResponse, QuestUpdateResponse,
                   ZoneBlockerRemoveResponse, SocialBindUpdateResponse, DeviceLinkUpdatedResponse,
                   DefendersUpdateResponse, GuildInfoResponse, PlayerDeltaUpdateResponse,
                   ConstructionPartialUpdateResponse, ConstructionResourceCollectResponse, GuildInviteResponse,
                   GuildSearchResponse, GlobalProducerCollectResponse, ChatResponse, KnownPlayersResponse> {
    using variant::variant;

    // Out of line, so that each user is spared compiling them for every alternative.
    IResponse();
    IResponse(const IResponse&);
    IResponse(IResponse&&) noexcept;
    IResponse& operator=(const IResponse&);
    IResponse& operator=(IResponse&&) noexcept;
    ~IResponse();
};

} // namespace EVCommon

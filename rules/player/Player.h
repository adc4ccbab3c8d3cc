#pragma once

#include "rules/battle/Snapshots.h"
#include "rules/config/EncounterPrototype.h"
#include "rules/land/LandPrototype.h"
#include "rules/player/PlayerDeltaUpdate.h"
#include "rules/quests/QuestStatus.h"

namespace EVCommon {

enum class SocialAuthType { fake = 0, GooglePlay = 1, Facebook = 2 };

struct GlobalMapState {
    Map<Guid, GlobalProducerConfig> Producers = Map<Guid, GlobalProducerConfig>::Empty();
};

/// A battle in progress.
struct EncounterState {
    Guid Id;
    Ref<EVCommon::CombatStateSnapshot> CombatStateSnapshot;
};

/// The player's profile. An operation that meets an absent collection it needs throws `AbsentError`, and what it
/// changed before stays changed.
struct Player {
    Guid Id;
    String name;
    int exp = 0;
    int pvpPoints = 0;
    Map<std::string, UnitConfig> army;
    Amounts resources;
    Amounts resourceLimits;
    /// The land on show; `Id` on the player's own.
    Guid CurrentLandId;
    List<QuestStatus> Quests = List<QuestStatus>::Empty();
    Ref<LandPrototype> Land;
    String SessionKey;
    Map<SocialAuthType, String> LinkedSocial;
    List<EncounterUnitConfig> Defenders;
    List<Guid> Friends;
    Optional<Guid> GuildId;
    Set Unlockables;
    List<RandomEncounterState> RandomEncounters = List<RandomEncounterState>::Empty();
    Ref<EVCommon::GlobalMapState> GlobalMapState = MakeRef<EVCommon::GlobalMapState>();
    Ref<EncounterState> CurrentEncounter;
    /// Stored by the server, never sent.
    Map<Guid, String> Devices;

    /// The highest active level of the headquarters; 1 without one.
    int Level() const;
    int MaxWorkers() const { return 1; }
    Optional<Guid> CurrentEncounterId() const;
    String PartitionKey() const { return Id.ToString(); }

    /// Adds up to the limits and returns what was really added: negative for a resource that was above its limit.
    Amounts AddResources(const Amounts& amounts);
    /// Takes all or nothing.
    bool SubtractResources(const Amounts& amounts);
    bool HaveResources(const Amounts& amounts) const;
    /// Never absent. A resource that the profile does not list always has an entry, even for a need of 0.
    Amounts GetMissingResources(const Amounts& amounts) const;
    /// Despite its name, true as soon as any one of them is full, as on the server.
    bool IsLimitReachedForAllResources(const Amounts& amounts) const;

    /// Rolls the resources and adds one unit per entry, whatever its number. Experience and loot box are not applied.
    PlayerDeltaUpdate ReceiveReward(const RewardData& reward);
    void ApplyDeltaUpdate(const PlayerDeltaUpdate& update);
};

/// What other players see of a profile.
struct PlayerSummary {
    Guid Id;
    String Name;
    int Level = 0;

    static PlayerSummary From(const Player& player) { return {player.Id, player.name, player.Level()}; }
    void UpdateWith(const Player& player) { *this = From(player); }
};

} // namespace EVCommon

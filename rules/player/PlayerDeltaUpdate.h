#pragma once

#include "rules/land/LandItems.h"
#include "rules/player/UnitConfig.h"

namespace EVCommon {

/// A random world encounter spawned for the player.
struct RandomEncounterState {
    GlobalEncounterItem Encounter;
    Timestamp SpawnedAt;
    Optional<Timestamp> KilledAt;
    Guid GroupId;

    Guid Id() const { return Encounter.Encounter.id; }

    bool operator==(const RandomEncounterState&) const = default;
};

struct RandomEncounterChangeSet {
    enum class ChangeType { Added = 0, Removed = 1 };

    struct Change {
        RandomEncounterChangeSet::ChangeType ChangeType = RandomEncounterChangeSet::ChangeType::Added;
        RandomEncounterState Value;

        bool operator==(const Change&) const = default;
    };

    std::vector<Change> Changes;

    bool IsEmpty() const { return Changes.empty(); }
    void Add(ChangeType type, RandomEncounterState state);
    bool Contains(ChangeType type, const RandomEncounterState& state) const;
};

/// A change to a profile. An absent member means "unchanged"; entries are new values, not differences.
struct PlayerDeltaUpdate {
    Amounts ResourcesChanged;
    Map<std::string, UnitConfig> ArmyChanged;
    List<String> UnlockablesAdded;
    Amounts ResourceLimitsChanged;
    Ref<RandomEncounterChangeSet> RandomEncounters;
    Map<Guid, GlobalProducerConfig> GlobalProducersChanged;
};

} // namespace EVCommon

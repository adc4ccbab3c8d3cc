#pragma once

#include "rules/base/Guid.h"
#include "rules/grid/Vector2i.h"
#include "rules/land/ProducerConfig.h"
#include "rules/land/QueueState.h"
#include "rules/land/UpgradeConfig.h"

namespace EVCommon {

/// A placed construction with its running work.
struct LandCompositionItem {
    Guid id;
    String type;
    /// The footprint's inclusive maximum corner.
    Vector2i pos;
    bool flipX = false;
    /// While an upgrade runs, the level being built.
    int level = 0;
    Ref<UpgradeConfig> upgradeConfig;
    Ref<TrainerConfig> trainer;
    Ref<HealerConfig> healer;
    Ref<ProducerConfig> producer;

    /// The level it works at: one less during an upgrade, none during its first construction.
    Optional<int> CurrentActiveLevel() const {
        if (IsNotYetFullyConstructed()) return {};
        return IsUnderConstruction() ? WrapSubtract(level, 1) : level;
    }

    bool IsUnderConstruction() const { return upgradeConfig && upgradeConfig->IsUpgrading(); }
    bool IsNotYetFullyConstructed() const { return IsUnderConstruction() && level == 1; }
    bool IsUpgradeReadyAt(Timestamp time) const { return upgradeConfig && upgradeConfig->IsUpgradeReadyAt(time); }
};

struct LandEncounterItem {
    Guid id;
    String type;
    Vector2i pos;

    bool operator==(const LandEncounterItem&) const = default;
};

struct LandDungeonItem {
    Guid id;
    String type;
    Vector2i pos;
};

/// The marker of another land on the world map.
struct LandEntranceItem {
    Guid Id;
    String Type;
    Vector2i Pos;
};

struct LandZoneBlockerItem {
    Guid Id;
    Vector2i Pos;
    Vector2i Size;
};

/// An encounter and the map it stands on: a land's name, or `WorldMap`.
struct GlobalEncounterItem {
    static constexpr const char* WorldMap = "global_map";

    String Map;
    LandEncounterItem Encounter;

    bool operator==(const GlobalEncounterItem&) const = default;
};

struct OutpostItem {
    String Type;
    Vector2i Pos;
    Guid OwnerId;
    String OwnerName;
    Timestamp UpdatedAt;
};

} // namespace EVCommon

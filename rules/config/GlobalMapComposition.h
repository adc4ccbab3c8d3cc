#pragma once

#include "rules/base/Guid.h"
#include "rules/config/ConstructionPrototype.h"

namespace EVCommon {

struct GlobalMapObject {
    Vector2i Position;
};

struct GlobalPlayerLandEntry : GlobalMapObject {};

/// A place for a friend's land.
struct GlobalFriendLandEntry : GlobalMapObject {
    PreconditionList Preconditions = PreconditionList::Empty();
};

/// It works for the player from the defeat of its defenders until they return.
struct GlobalProducerPrototype : GlobalMapObject {
    /// One possible battle, and when it applies.
    struct EncounterVariant {
        String Type;
        PreconditionList Preconditions = PreconditionList::Empty();
    };

    struct DefenderEncounter {
        List<Ref<const EncounterVariant>> Variants;
        /// In seconds.
        int RespawnTime = 0;
    };

    String Type;
    Guid Id;
    String Icon;
    String Name;
    PreconditionList AvailabilityPreconditions;
    DefenderEncounter Defenders;
    Ref<const ProduceResourcesData> ProduceResources;

    bool IsAvailable(const IPlayerContext& context) const;
    bool IsDefenderAlive(const IPlayerContext& context) const;
    bool IsActive(const IPlayerContext& context) const { return IsAvailable(context) && !IsDefenderAlive(context); }
};

struct GlobalMapComposition {
    List<Ref<const GlobalProducerPrototype>> Producers;
    List<Ref<const GlobalFriendLandEntry>> FriendLandEntries;
    Ref<const GlobalPlayerLandEntry> PlayerLandEntry;
};

} // namespace EVCommon

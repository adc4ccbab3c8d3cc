#pragma once

#include "rules/base/Optional.h"
#include "rules/base/Timestamp.h"

namespace EVCommon {

/// When a construction's current production began.
struct ProducerConfig {
    Timestamp StartedAt;

    bool CanCollectAt(Timestamp time) const { return StartedAt <= time; }
};

/// A player's state of one world-map producer.
struct GlobalProducerConfig {
    Timestamp StartedAt;
    Optional<Timestamp> EncounterKilledAt;

    /// Defeating the defenders restarts production.
    void SetKilledAt(Timestamp now) {
        StartedAt = now;
        EncounterKilledAt = now;
    }
};

} // namespace EVCommon

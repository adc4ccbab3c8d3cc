#pragma once

#include "rules/base/Optional.h"
#include "rules/base/Timestamp.h"

namespace EVCommon {

/// The timer of a build, an upgrade or a unit's promotion. It runs while `FinishTime` has a value.
struct UpgradeConfig {
    Optional<Timestamp> StartTime;
    Optional<Timestamp> FinishTime;

    bool IsUpgrading() const { return FinishTime.has_value(); }
    bool IsUpgradeReadyAt(Timestamp time) const { return FinishTime && *FinishTime <= time; }

    void StartUpgrade(Timestamp when, double durationSeconds);
    void FinishUpgrade(Timestamp when) { FinishTime = when; }
    void Reset() { *this = {}; }

    /// Negative once the finish has passed; zero when the timer does not run.
    TimeSpan Remains(Timestamp when) const;
    double SecondsRemains(Timestamp when) const { return TotalSeconds(Remains(when)); }
    TimeSpan Duration() const;
    double DurationSeconds() const { return TotalSeconds(Duration()); }
};

} // namespace EVCommon

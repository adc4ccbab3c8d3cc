/*
 * Derives the time left and the total length of an upgrade from two timestamps that StartUpgrade
 * sets together.
 */
#include "rules/land/UpgradeConfig.h"

namespace EVCommon {

void UpgradeConfig::StartUpgrade(Timestamp when, double durationSeconds) {
    StartTime = when;
    FinishTime = when.AddSeconds(durationSeconds);
}

TimeSpan UpgradeConfig::Remains(Timestamp when) const {
    return FinishTime ? *FinishTime - when : TimeSpan::zero();
}

TimeSpan UpgradeConfig::Duration() const {
    // The length is what remained at the start, so a FinishUpgrade at an earlier moment shortens
    // it.
    return StartTime ? Remains(*StartTime) : TimeSpan::zero();
}

} // namespace EVCommon

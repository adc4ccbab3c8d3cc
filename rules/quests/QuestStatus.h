#pragma once

#include "rules/base/Collections.h"

namespace EVCommon {

/// A player's progress in one quest.
struct QuestStatus {
    String QuestId;
    /// Task index → how often it has been done.
    Map<int, int> TaskValue;
    bool IsActive = false;
};

} // namespace EVCommon

#pragma once

#include "rules/base/Collections.h"
#include "rules/base/Ref.h"

namespace EVCommon {

class IPlayerContext;

enum class PreconditionTypes {
    Unknown = 0,
    Construction = 1,
    ConstructionMaxCount = 2,
    ConstructionMaxCountForLevel = 3,
    Unlocked = 4,
    UnitMaxCount = 5,
    FreeWorkers = 6,
};

/// Something the player must have done before building, training, upgrading or taking a quest.
class IPrecondition {
public:
    virtual ~IPrecondition() = default;

    virtual PreconditionTypes Type() const = 0;
    virtual bool IsPreconditionPass(const IPlayerContext& context) const = 0;
};

using PreconditionList = List<Ref<const IPrecondition>>;

} // namespace EVCommon

#pragma once

#include "rules/preconditions/IPrecondition.h"

namespace EVCommon {

class IPreconditionProcessor {
public:
    virtual ~IPreconditionProcessor() = default;

    /// In list order, and never absent. Without a player every precondition is unmet.
    virtual PreconditionList GetUnmetPreconditions(const IPlayerContext& context,
                                                   const PreconditionList& preconditions) const = 0;
};

class PreconditionProcessor : public IPreconditionProcessor {
public:
    PreconditionList GetUnmetPreconditions(const IPlayerContext& context,
                                           const PreconditionList& preconditions) const override;
};

} // namespace EVCommon

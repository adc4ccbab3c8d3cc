/*
 * Reduces a list of preconditions to those that fail in the given context, sharing the
 * precondition objects with the input list.
 */
#include "rules/preconditions/PreconditionProcessor.h"

#include "rules/player/IPlayerContext.h"

namespace EVCommon {

PreconditionList PreconditionProcessor::GetUnmetPreconditions(const IPlayerContext& context,
                                                              const PreconditionList& preconditions) const {
    // Must come before the loop, because several preconditions dereference the player without a
    // check.
    if (!context.Player()) return preconditions.OrEmpty();

    PreconditionList unmet = PreconditionList::Empty();
    for (const auto& precondition : preconditions.OrEmpty()) {
        if (!precondition->IsPreconditionPass(context)) unmet.push_back(precondition);
    }
    return unmet;
}

} // namespace EVCommon

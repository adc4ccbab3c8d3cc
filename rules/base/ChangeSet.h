#pragma once

#include "rules/base/Collections.h"

namespace EVCommon {

/// What left and what joined a collection, as handed to listeners.
template <class T>
struct ChangeSet {
    List<T> Removed = List<T>::Empty();
    List<T> Added = List<T>::Empty();

    bool IsEmpty() const { return Removed && Removed.empty() && Added && Added.empty(); }
};

} // namespace EVCommon

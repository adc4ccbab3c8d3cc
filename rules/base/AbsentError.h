#pragma once

#include <stdexcept>

namespace EVCommon {

/// Thrown on reaching into an absent `Optional`, `Ref`, `List`, `Map` or `Set`.
class AbsentError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowAbsent(const char* what);

} // namespace EVCommon

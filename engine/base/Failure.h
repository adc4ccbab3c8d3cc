#pragma once

#include "engine/base/Event.h"

#include <exception>
#include <string>

namespace engine {

/// What awaiting a cancelled task throws. It ends a flow quietly and is never reported.
class Cancelled : public std::exception {
public:
    const char* what() const noexcept override { return "The operation was cancelled"; }
};

std::string Describe(const std::exception_ptr& failure);

/// Where a failure ends that nobody is there to catch: it is logged, and the game goes on.
void ReportUnobservedFailure(const std::exception_ptr& failure) noexcept;

/// Raised with the description of each such failure.
Event<const std::string&>& UnobservedFailure();

/// Runs code on behalf of the frame loop, which must outlast whatever that code throws.
template <class Action>
void RunGuarded(Action&& action) noexcept {
    try {
        action();
    } catch (...) {
        ReportUnobservedFailure(std::current_exception());
    }
}

} // namespace engine

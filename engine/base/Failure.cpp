/*
 * Gives failures that no caller is left to catch a last stop. Cancellations are dropped there;
 * other failures are turned into text, logged, and then raised as an event.
 */
#include "engine/base/Failure.h"

#include "engine/base/Log.h"

namespace engine {
namespace {

// An exception_ptr does not show its type, so the exception is rethrown and the matching catch
// clause answers.
bool IsCancellation(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const Cancelled&) {
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

std::string Describe(const std::exception_ptr& failure) {
    try {
        std::rethrow_exception(failure);
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "Unknown failure";
    }
}

void ReportUnobservedFailure(const std::exception_ptr& failure) noexcept {
    if (IsCancellation(failure)) return;

    const std::string description = Describe(failure);
    log::Error("Unobserved failure: {}", description);
    UnobservedFailure().Raise(description);
}

Event<const std::string&>& UnobservedFailure() {
    static Event<const std::string&> event;
    return event;
}

} // namespace engine

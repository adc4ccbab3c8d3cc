/*
 * Drives a coroutine's frame from its first wait to its end. Every way to the end, by return or by
 * stop, passes through OnReturned, which destroys the frame, and then Finish, which raises Done.
 */
#include "engine/tasks/TaskState.h"

#include "engine/base/Failure.h"

#include <stdexcept>

namespace engine::detail {

TaskState::~TaskState() {
    if (_frame) _frame.destroy();
    if (_failure && !_isObserved) ReportUnobservedFailure(_failure);
}

void TaskState::Finish() {
    // Resetting _self may drop the last reference, and Done is still to be raised after that.
    const auto keepAlive = shared_from_this();
    _isDone = true;
    _stopSubscriptions.Clear();
    _self.reset();
    Done.Raise();
}

void TaskState::RethrowFailure() {
    _isObserved = true;
    if (_failure) std::rethrow_exception(_failure);
}

void TaskState::Forget() {
    if (_frame && !_self) throw std::logic_error("A task that nobody awaits needs an owner");
}

void TaskState::BindTo(const std::shared_ptr<Lifetime>& lifetime) {
    if (!lifetime) return;

    _self = shared_from_this();
    _lifetimes.push_back(lifetime);
    _stopSubscriptions += lifetime->Stopping.Subscribe(this, &TaskState::OnStopped);
}

bool TaskState::IsStopped() const {
    return std::ranges::any_of(_lifetimes, [](const auto& lifetime) { return lifetime->IsStopped; });
}

void TaskState::OnSuspended() {
    _isRunning = false;
    if (IsStopped()) OnStopped();
}

void TaskState::OnReturned() {
    const auto keepAlive = shared_from_this();
    // The handle is emptied before the frame goes, so that neither the destructor nor a late
    // Resume touches it again.
    std::exchange(_frame, {}).destroy();
    Finish();
}

void TaskState::Resume() {
    if (!_frame) return;
    if (IsStopped()) return OnStopped();

    const auto keepAlive = shared_from_this();
    _isRunning = true;
    _frame.resume();
}

void TaskState::OnStopped() {
    // A frame cannot be destroyed under its own feet: a running coroutine ends at its next wait.
    if (_isRunning || !_frame) return;

    Fail(std::make_exception_ptr(Cancelled()));
    // A cancellation counts as observed, so the destructor does not report it.
    _isObserved = true;
    OnReturned();
}

} // namespace engine::detail

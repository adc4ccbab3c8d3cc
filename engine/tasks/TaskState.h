#pragma once

#include "engine/base/Owner.h"

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <vector>

namespace engine::detail {

/// What a task's handles share: the outcome and, for a coroutine, its frame and the lifetimes it is bound to.
class TaskState : public std::enable_shared_from_this<TaskState> {
public:
    TaskState() = default;
    TaskState(const TaskState&) = delete;
    TaskState& operator=(const TaskState&) = delete;
    ~TaskState();

    bool IsDone() const { return _isDone; }
    Event<> Done;

    /// Publishes the outcome and continues those who wait for it.
    void Finish();
    void Fail(std::exception_ptr failure) { _failure = std::move(failure); }
    void RethrowFailure();
    void Forget();

    void SetFrame(std::coroutine_handle<> frame) { _frame = frame; }
    void BindTo(const std::shared_ptr<Lifetime>& lifetime);
    bool IsStopped() const;

    /// The coroutine has reached a wait, or its end.
    void OnSuspended();
    void OnReturned();
    void Resume();

private:
    void OnStopped();

    std::coroutine_handle<> _frame;
    std::vector<std::shared_ptr<Lifetime>> _lifetimes;
    Subscriptions _stopSubscriptions;
    /// A bound coroutine lives until it ends or is stopped; an unbound one, only while somebody holds its task.
    std::shared_ptr<TaskState> _self;
    std::exception_ptr _failure;
    bool _isRunning = true;
    bool _isDone = false;
    bool _isObserved = false;
};

template <class T>
struct TaskResult : TaskState {
    std::optional<T> Value;
};

template <>
struct TaskResult<void> : TaskState {};

} // namespace engine::detail

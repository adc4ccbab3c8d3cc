#pragma once

#include "engine/tasks/Cancellation.h"
#include "engine/tasks/TaskState.h"

#include <concepts>
#include <coroutine>
#include <memory>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// The outcome of an asynchronous operation; copies share it.
///
/// A coroutine starts at once and continues synchronously when what it awaits completes. It is owned by every
/// `Owner` that it takes by reference or pointer, `this` included, and by every `CancellationToken` that it takes:
/// when one of them goes, its frame is destroyed where it waits and those who await it get `Cancelled`.
/// All other arguments are taken by value; the compiler refuses anything else.
template <class T = void>
class [[nodiscard]] Task {
public:
    explicit Task(std::shared_ptr<detail::TaskResult<T>> state) : _state(std::move(state)) {}

    bool IsDone() const { return _state->IsDone(); }

    /// The result of a task that is done; throws its failure.
    T Result() const {
        if (!IsDone()) throw std::logic_error("The task has no result yet");

        _state->RethrowFailure();
        if constexpr (std::is_copy_constructible_v<T>) {
            return *_state->Value;
        } else if constexpr (!std::is_void_v<T>) {
            return std::move(*_state->Value);
        }
    }

    /// Lets the task run on by itself. Its failure goes to the unobserved-failure handler.
    void Forget() const { _state->Forget(); }

    /// The handler runs when a task that is not yet done ends, in whatever way.
    template <class Handler>
    Subscription OnDone(Handler handler) const {
        return _state->Done.Subscribe(std::move(handler));
    }

private:
    std::shared_ptr<detail::TaskResult<T>> _state;
};

namespace detail {

template <class T>
struct TaskAwaiter {
    Task<T> Awaited;
    TaskState& Waiter;
    Subscription Waiting;

    // The analyzer sees neither the awaiter's Waiter nor the promise's State being set (see return_value).
    bool await_ready() const {
        return Awaited.IsDone() && !Waiter.IsStopped(); // NOLINT(clang-analyzer-core.CallAndMessage)
    }

    void await_suspend(std::coroutine_handle<>) {
        Waiting = Awaited.OnDone([&waiter = Waiter] { waiter.Resume(); });
        Waiter.OnSuspended(); // NOLINT(clang-analyzer-core.CallAndMessage)
    }

    T await_resume() const { return Awaited.Result(); }
};

template <class T>
class PromiseBase {
public:
    template <class... Args>
    explicit PromiseBase(const Args&... args) {
        (Bind(args), ...);
    }

    /// A coroutine whose token is already cancelled, or whose owner is already going, does not start.
    auto initial_suspend() {
        struct Awaiter : std::suspend_always {
            TaskState& State;
            bool await_ready() const { return !State.IsStopped(); }
            void await_suspend(std::coroutine_handle<>) const { State.OnSuspended(); }
        };
        return Awaiter{{}, *State};
    }

    auto final_suspend() noexcept {
        struct Awaiter : std::suspend_always {
            TaskState& State;
            void await_suspend(std::coroutine_handle<>) const noexcept { State.OnReturned(); }
        };
        return Awaiter{{}, *State};
    }

    void unhandled_exception() { State->Fail(std::current_exception()); }

    template <class U>
    TaskAwaiter<U> await_transform(Task<U> task) {
        return {std::move(task), *State, {}};
    }

    /// Tweens and the like are awaited through the task that they offer.
    template <class Source>
        requires requires(Source& source) { source.AsTask(); }
    auto await_transform(Source&& source) {
        return await_transform(source.AsTask());
    }

protected:
    Task<T> Start(std::coroutine_handle<> frame) {
        State->SetFrame(frame);
        return Task<T>(std::move(_unclaimed));
    }

private:
    template <class Arg>
    void Bind(const Arg& arg) {
        if constexpr (std::is_base_of_v<Owner, Arg> || std::is_same_v<Arg, CancellationToken>) {
            State->BindTo(arg.GetLifetime());
        } else if constexpr (std::is_pointer_v<Arg>) {
            if (arg) Bind(*arg);
        }
    }

    // The state owns the frame, so the frame must not own the state for longer than it takes to make the task.
    std::shared_ptr<TaskResult<T>> _unclaimed = std::make_shared<TaskResult<T>>();

protected:
    TaskResult<T>* State = _unclaimed.get();
};

template <class T>
struct Promise : PromiseBase<T> {
    using PromiseBase<T>::PromiseBase;

    Task<T> get_return_object() { return this->Start(std::coroutine_handle<Promise>::from_promise(*this)); }
    void return_value(T value) { this->State->Value.emplace(std::move(value)); } // NOLINT(clang-analyzer-*)
};

template <>
struct Promise<void> : PromiseBase<void> {
    using PromiseBase::PromiseBase;

    Task<> get_return_object() { return Start(std::coroutine_handle<Promise>::from_promise(*this)); }
    void return_void() {}
};

template <class Arg, class Target = std::remove_pointer_t<std::remove_reference_t<Arg>>>
concept SafeAcrossWaits = std::is_base_of_v<Owner, Target> || std::is_empty_v<Target> ||
                          (std::is_same_v<Arg, Target> && !std::is_same_v<Arg, std::string_view>);

} // namespace detail
} // namespace engine

template <class T, class... Args>
struct std::coroutine_traits<engine::Task<T>, Args...> {
    static_assert((engine::detail::SafeAcrossWaits<Args> && ...),
                  "A coroutine takes references and pointers, `this` included, only to an engine::Owner; "
                  "take everything else by value. A lambda with captures is never a coroutine.");

    using promise_type = engine::detail::Promise<T>;
};

namespace engine {

/// A task that has already succeeded.
Task<> CompletedTask();

/// Ends when all the tasks have, or with the first failure in their order.
Task<> WhenAll(std::vector<Task<>> tasks);

template <class T>
Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
    std::vector<T> results;
    results.reserve(tasks.size());
    for (const auto& task : tasks) results.push_back(co_await task);
    co_return results;
}

/// Ends as the first of the tasks to end does; the others run on.
Task<> WhenAny(std::vector<Task<>> tasks);

/// Stops waiting for the task when the token is cancelled; the task itself runs on.
template <class T>
Task<T> WithCancellation(Task<T> task, CancellationToken) {
    co_return co_await task;
}

} // namespace engine

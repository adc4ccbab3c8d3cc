#pragma once

#include "engine/tasks/Task.h"

namespace engine {

/// A task that is completed by hand, at most once. Any number may await it. Dropped or replaced, it is cancelled.
template <class T = void>
class CompletionSource {
public:
    CompletionSource() = default;
    CompletionSource(CompletionSource&&) noexcept = default;
    ~CompletionSource() { TrySetCancelled(); }

    CompletionSource& operator=(CompletionSource other) noexcept {
        std::swap(_state, other._state);
        return *this;
    }

    Task<T> AsTask() const { return Task<T>(_state); }
    bool IsDone() const { return !_state || _state->IsDone(); }

    /// Those who wait continue before this returns, and may destroy the source.
    template <class... Value>
        requires(sizeof...(Value) == (std::is_void_v<T> ? 0 : 1))
    bool TrySetResult(Value&&... value) {
        if (IsDone()) return false;

        if constexpr (!std::is_void_v<T>) _state->Value.emplace(std::forward<Value>(value)...);
        _state->Finish();
        return true;
    }

    bool TrySetFailure(std::exception_ptr failure) {
        if (IsDone()) return false;

        _state->Fail(std::move(failure));
        _state->Finish();
        return true;
    }

    bool TrySetCancelled() { return !IsDone() && TrySetFailure(std::make_exception_ptr(Cancelled())); }

private:
    std::shared_ptr<detail::TaskResult<T>> _state = std::make_shared<detail::TaskResult<T>>();
};

namespace detail {
/// Holds the subscription for as long as somebody waits for the task.
Task<> WhileSubscribed(Task<> task, Subscription subscription);
} // namespace detail

/// Ends at the event's next raise, or as cancelled when the event is destroyed first.
template <class... Args>
Task<> NextRaise(const Event<Args...>& event) {
    auto raised = std::make_shared<CompletionSource<>>();
    return detail::WhileSubscribed(raised->AsTask(), event.Subscribe([raised] { raised->TrySetResult(); }));
}

} // namespace engine

/*
 * Combines tasks by coroutines that wait for them. WhenAll takes them in order.
 */
#include "engine/tasks/Task.h"

#include "engine/tasks/CompletionSource.h"

namespace engine {

// The unnamed subscription lives in the coroutine's frame and so lasts until the task ends.
Task<> detail::WhileSubscribed(Task<> task, Subscription) {
    co_await task;
}

Task<> CompletedTask() {
    co_return;
}

Task<> WhenAll(std::vector<Task<>> tasks) {
    for (const auto& task : tasks) co_await task;
}

Task<> WhenAny(std::vector<Task<>> tasks) {
    CompletionSource<std::size_t> first;
    Subscriptions waits;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        // OnDone stays silent for a task that has already ended.
        if (tasks[i].IsDone()) first.TrySetResult(i);
        waits += tasks[i].OnDone([&first, i] { first.TrySetResult(i); });
    }

    tasks[co_await first].Result();
}

} // namespace engine

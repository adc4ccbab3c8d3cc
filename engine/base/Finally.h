#pragma once

#include <utility>

namespace engine {

/// Runs an action when its scope is left, also when the task that holds it is cancelled. The action must not throw.
template <class Action>
class [[nodiscard]] Finally {
public:
    explicit Finally(Action action) : _action(std::move(action)) {}
    Finally(const Finally&) = delete;
    Finally& operator=(const Finally&) = delete;
    ~Finally() { _action(); }

private:
    Action _action;
};

} // namespace engine

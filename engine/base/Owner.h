#pragma once

#include "engine/base/Event.h"

#include <memory>

namespace engine {

/// What outlives an owner, so that its tasks, tweens and handles can learn that it has gone.
struct Lifetime {
    /// No task or tween runs on once this is set.
    bool IsStopped = false;
    /// Handles are empty once this is set.
    bool IsOver = false;
    Event<> Stopping;

    void Stop() {
        IsStopped = true;
        Stopping.Raise();
    }
};

/// Base of everything that owns tasks or tweens, or that a `Handle` may refer to.
class Owner {
public:
    Owner(const Owner&) = delete;
    Owner& operator=(const Owner&) = delete;

    const std::shared_ptr<Lifetime>& GetLifetime() const { return _lifetime; }

    /// Cancels the tasks and tweens and empties the handles. The scene tree and the container do this before they
    /// destroy anything; any other owner whose tasks clean up after themselves calls it first in its destructor.
    void EndLifetime() {
        _lifetime->Stop();
        _lifetime->IsOver = true;
    }

protected:
    Owner() = default;
    ~Owner() { EndLifetime(); }

private:
    std::shared_ptr<Lifetime> _lifetime = std::make_shared<Lifetime>();
};

} // namespace engine

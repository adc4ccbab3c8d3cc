#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Component.h"
#include "engine/tasks/CompletionSource.h"

namespace client {

/// Base of the object that builds and runs a scene.
class LevelManagerBase : public Component {
public:
    /// Ends when the scene has finished loading, or as cancelled when the scene goes first.
    Task<> EnsureInitialized() { co_await _isInitialized; }

protected:
    LevelManagerBase() = default;

    /// Saying so again does nothing.
    void OnCompleteInitialization() { _isInitialized.TrySetResult(); }

private:
    CompletionSource<> _isInitialized;
};

} // namespace client

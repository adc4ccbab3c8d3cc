#pragma once

#include "client/land/objects/ConstructionState.h"

#include <optional>
#include <vector>

namespace client {

/// The largest state of a construction's aspects. The aspects belong to the construction.
class CompositeConstructionStateProvider final : public IConstructionStateProvider {
public:
    explicit CompositeConstructionStateProvider(ConstructionState baseState) : _baseState(baseState) {}
    ~CompositeConstructionStateProvider() override { Dispose(); }

    ConstructionState GetState() const override { return _current; }

    /// The state is taken again at the provider's next change, not now.
    void AddProvider(IConstructionStateProvider& provider);

    void Dispose();

private:
    void SyncAnimationState();

    struct Entry {
        IConstructionStateProvider* Provider;
        engine::Subscription Subscription;
    };

    std::optional<std::vector<Entry>> _providers;
    ConstructionState _current = ConstructionState::Idling;
    ConstructionState _baseState;
};

} // namespace client

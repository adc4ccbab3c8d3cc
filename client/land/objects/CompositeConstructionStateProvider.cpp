/*
 * Folds the states of several providers into one: a change in any of them has the whole list read
 * again, and listeners are told only if the largest state differs from the last.
 */
#include "client/land/objects/CompositeConstructionStateProvider.h"

namespace client {

void CompositeConstructionStateProvider::AddProvider(IConstructionStateProvider& provider) {
    if (!_providers) _providers.emplace();
    _providers->push_back({&provider, provider.StateChanged.Subscribe([this] { SyncAnimationState(); })});
}

void CompositeConstructionStateProvider::Dispose() {
    if (!_providers) return;
    while (!_providers->empty()) _providers->pop_back();
}

void CompositeConstructionStateProvider::SyncAnimationState() {
    ConstructionState state = _baseState;
    if (_providers) {
        state = ConstructionState::Idling;
        for (const Entry& entry : *_providers) {
            // Working (1) beside Upgrading (3) gives Upgrading, whatever order they were added in.
            const ConstructionState candidate = entry.Provider->GetState();
            if (ConstructionStateComparer::Compare(candidate, state) > 0) state = candidate;
        }
    }
    if (state == _current) return;
    // Stored before the event is raised, so a listener that calls GetState reads the new state.
    _current = state;
    StateChanged.Raise();
}

} // namespace client

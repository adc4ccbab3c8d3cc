/*
 * Moves a component through its life by flags. Each of the IfDue methods compares what should hold
 * now with what has already happened and calls a hook only when they differ, so callers may repeat
 * them freely.
 */
#include "engine/scene/Component.h"

#include "engine/scene/World.h"

namespace engine {

Container& Component::GetContainer() const {
    return _object->GetScene().GetContainer();
}

void Component::SetEnabled(bool enabled) {
    _isEnabled = enabled;
    EnableOrDisableIfDue();
}

void Component::SetActive(bool active) const {
    _object->SetActive(active);
}

CancellationToken Component::WhileEnabled() {
    // Once the lifetime has stopped, Destroy may already have cancelled the enabled-period source,
    // and a new one would never end; the lifetime's own token is already cancelled.
    if (GetLifetime()->IsStopped) return WhileAlive();

    if (!_whileEnabled) _whileEnabled.emplace();
    return _whileEnabled->Token();
}

void Component::CreateIfDue() {
    if (_isCreated || !_isInjected || !_object->IsActiveInHierarchy() || _object->IsDestroyed()) return;

    _isCreated = true;
    RunGuarded([this] { OnCreate(); });
}

void Component::EnableOrDisableIfDue() {
    const bool shouldRun = _isCreated && _isEnabled && _object->IsActiveInHierarchy() && !_object->IsDestroyed();
    if (shouldRun == _isRunning) return;

    // Set before the hooks run, so that a SetEnabled call from within one compares against the new
    // state instead of repeating this change.
    _isRunning = shouldRun;
    World& world = _object->GetScene().GetWorld();
    if (shouldRun) {
        world.Enlist(*this);
        RunGuarded([this] { OnEnable(); });
    } else {
        world.Delist(*this);
        // The enabled period's subscriptions and tokens end before OnDisable, so what that hook
        // raises no longer reaches them.
        _enabledSubscriptions.Clear();
        if (_whileEnabled) _whileEnabled->Restart();
        RunGuarded([this] { OnDisable(); });
    }
}

void Component::StartIfDue() {
    if (_isStarted || !_isRunning) return;

    _isStarted = true;
    RunGuarded([this] { OnStart(); });
}

void Component::Destroy() {
    if (_isCreated) RunGuarded([this] { OnDestroy(); });

    _subscriptions.Clear();
    _enabledSubscriptions.Clear();
    if (_whileEnabled) _whileEnabled->Cancel();
}

} // namespace engine

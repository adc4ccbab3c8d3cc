/*
 * Implements the handle through which tweens are made, adjusted and ended. Copies of a handle
 * share one TweenState, which Run creates, ties to its owner and hands to the current Tweener. The
 * setters go through With and return the handle, so calls can be chained. A handle may be empty or
 * outlive its tween, and the methods here check for that before they touch the state.
 */
#include "engine/tween/Tween.h"

#include "engine/scene/Object.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweener.h"

namespace engine {

using detail::TweenState;

// On a tween that is no longer alive the change is dropped without an error, so a callback set
// then is never stored. The change runs before With returns, which lets the setters capture their
// arguments by reference.
template <class Change>
Tween Tween::With(Change change) const {
    if (IsAlive()) change(*_state);
    return *this;
}

Tween Tween::Run(const Owner& owner, float seconds, std::function<void(float)> apply) {
    auto state = std::make_shared<TweenState>(owner);
    state->Duration = seconds;
    state->Apply = std::move(apply);
    state->KillOn(CancellationToken(owner));
    Tweener::Current().Add(state);
    return Tween(std::move(state));
}

Tween Tween::Move(Object& object, Vec3 worldTarget, float seconds) {
    return To(
        object, [&object] { return object.Position(); }, [&object](Vec3 position) { object.SetPosition(position); },
        worldTarget, seconds);
}

Tween Tween::MoveLocal(Object& object, Vec3 localTarget, float seconds) {
    return To(
        object, [&object] { return object.LocalPosition(); },
        [&object](Vec3 position) { object.SetLocalPosition(position); }, localTarget, seconds);
}

Tween Tween::Scale(Object& object, Vec2 target, float seconds) {
    return To(
        object, [&object] { return object.LocalScale(); }, [&object](Vec2 scale) { object.SetLocalScale(scale); },
        target, seconds);
}

Tween Tween::Sequence(const Owner& owner) {
    // A sequence has no movement of its own: it starts with no length and grows as parts and
    // intervals are added.
    return Run(owner, 0, nullptr);
}

Tween Tween::Insert(float atSeconds, const Tween& part) const {
    // A part meant for a dead sequence is killed, so that it does not run on by itself. The next
    // check then returns.
    if (!IsAlive()) part.Kill();
    if (!part.IsAlive()) return *this;

    part._state->IsPart = true;
    _state->Parts.push_back({atSeconds, part._state});
    // A part of 1 second with a delay of 0.5, inserted at 2, stretches the sequence to at least
    // 3.5. Delay and duration are read now, so changes made to the part later do not lengthen it.
    _state->Duration = std::max(_state->Duration, atSeconds + part._state->Delay + part.Duration());
    return *this;
}

Tween Tween::AppendInterval(float seconds) const {
    return With([&](TweenState& state) { state.Duration += seconds; });
}

Tween Tween::SetEase(Ease ease) const {
    return With([&](TweenState& state) { state.Easing = ease; });
}

Tween Tween::SetDelay(float seconds) const {
    return With([&](TweenState& state) { state.Delay = seconds; });
}

Tween Tween::SetAutoKill(bool autoKill) const {
    return With([&](TweenState& state) { state.AutoKill = autoKill; });
}

Tween Tween::KillOn(const CancellationToken& token) const {
    // Adds to the tie with the owner that Run has already made.
    return With([&](TweenState& state) { state.KillOn(token); });
}

Tween Tween::OnStart(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.Started = std::move(callback); });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
    // Each event holds one callback, and a later one replaces it.
    return With([&](TweenState& state) { state.Completed = std::move(callback); });
}

Tween Tween::OnKill(std::function<void()> callback) const {
    return With([&](TweenState& state) { state.Killed = std::move(callback); });
}

float Tween::Duration() const {
    // Does not ask whether the tween is alive, so the length can still be read afterwards; an
    // empty handle gives 0.
    return _state ? _state->Duration : 0;
}

bool Tween::IsAlive() const {
    return _state && _state->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsAlive() && _state->IsPlaying;
}

Tween Tween::Pause() const {
    return With([](TweenState& state) { state.IsPlaying = false; });
}

void Tween::Rewind() const {
    With([](TweenState& state) { state.Rewind(); });
}

void Tween::Restart() const {
    With([](TweenState& state) {
        state.Rewind();
        state.IsPlaying = true;
    });
}

void Tween::Kill() const {
    if (_state) _state->Kill();
}

Task<> Tween::AsTask() const {
    // Waiting on an empty handle ends at once.
    return _state ? _state->AsTask() : CompletedTask();
}

} // namespace engine

/*
 * Drives one tween or sequence through its life. The frame's `Advance` adds to the clock and
 * `Seek` turns the time into a fraction for `Apply` and a time for each part, so a sequence plays
 * its parts by seeking them. Callbacks may pause, restart or kill the tween while it runs, so its
 * state is checked again after them.
 */
#include "engine/tween/TweenState.h"

#include <limits>
#include <ranges>

namespace engine::detail {

void TweenState::KillOn(const CancellationToken& token) {
    if (token.IsCancelled()) return Kill();

    // `this` is captured bare; `Kill` clears these subscriptions.
    _killers += token.OnCancel([this] { Kill(); });
}

void TweenState::Advance(float seconds) {
    try {
        Seek(_time + seconds);
    } catch (...) {
        ReportUnobservedFailure(std::current_exception());
        Kill();
    }
}

void TweenState::Seek(float time) {
    _time = time;
    const float played = time - Delay;
    if (!IsAlive() || _isComplete || played < 0) return;

    if (!std::exchange(_hasStarted, true)) Call(Started);

    // A zero `Duration` counts as the end at once, so the division below never meets it.
    const bool isAtEnd = played >= Duration;
    if (Apply && IsAlive()) Apply(isAtEnd ? 1 : Evaluate(Easing, played / Duration));
    // With `Delay` 0.5 and `_time` 1.5, `played` is 1, and a part at 0.75 is sought to 0.25.
    for (std::size_t i = 0; i < Parts.size() && IsAlive(); ++i) {
        // At the end every part completes, whatever the rounding of its times.
        Parts[i].State->Seek(isAtEnd ? std::numeric_limits<float>::max() : played - Parts[i].At);
    }
    if (!isAtEnd || !IsAlive()) return;

    _isComplete = true;
    IsPlaying = false;
    Call(Completed);

    // The callback may have restarted it.
    if (!_isComplete) return;
    // A part stays alive after completing, so that its sequence can rewind it.
    if (AutoKill && !IsPart) Kill();
    EndWaits();
}

void TweenState::Rewind() {
    if (!IsAlive()) return;

    // Last part first, so that where parts change the same value, the earliest one's start value
    // is set last and stays.
    for (const Part& part : Parts | std::views::reverse) part.State->Rewind();
    if (_hasStarted && Apply) Apply(0);

    _time = 0;
    _hasStarted = _isComplete = IsPlaying = false;
}

void TweenState::Kill() {
    // Cleared before anything else, so that a `Kill` from within a callback returns here.
    if (!std::exchange(_isAlive, false)) return;

    // A callback below may drop the last other reference.
    const auto keepAlive = shared_from_this();
    IsPlaying = false;
    _killers.Clear();
    for (const Part& part : Parts) part.State->Kill();
    Call(Killed);
    EndWaits();
}

Task<> TweenState::AsTask() {
    if (!IsAlive() || _isComplete) return CompletedTask();

    if (!_ended) _ended.emplace();
    return _ended->AsTask();
}

// Takes a copy, so that a callback which replaces the member does not destroy itself while
// running.
void TweenState::Call(std::function<void()> callback) const {
    if (callback && !_owner.IsCancelled()) RunGuarded(callback);
}

void TweenState::EndWaits() {
    // Emptied before the result is set, so a wait begun in response gets a new source.
    if (auto ended = std::exchange(_ended, std::nullopt)) ended->TrySetResult();
}

} // namespace engine::detail

/*
 * Holds the settings, callbacks and progress of a tween, shared by its handles, the tweener and
 * any sequence it is part of. `Advance` moves it on from outside, while `Seek` stays private,
 * because only a sequence may set the time of its parts.
 */
#pragma once

#include "engine/tasks/CompletionSource.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine::detail {

/// What a `Tween` refers to.
class TweenState : public std::enable_shared_from_this<TweenState> {
public:
    struct Part {
        // Seconds from the sequence's start, its delay not counted.
        float At;
        std::shared_ptr<TweenState> State;
    };

    explicit TweenState(const Owner& owner) : _owner(owner) {}

    std::function<void(float)> Apply;
    std::function<void()> Started, Completed, Killed;
    std::vector<Part> Parts;
    Ease Easing = Ease::OutQuad;
    float Duration = 0;
    float Delay = 0;
    bool AutoKill = true;
    bool IsPlaying = true;
    bool IsPart = false;

    // False as soon as the owner is cancelled, even if `Kill` has not run.
    bool IsAlive() const { return _isAlive && !_owner.IsCancelled(); }

    void KillOn(const CancellationToken& token);
    void Advance(float seconds);
    void Rewind();
    void Kill();
    Task<> AsTask();

private:
    void Seek(float time);
    void Call(std::function<void()> callback) const;
    void EndWaits();

    CancellationToken _owner;
    Subscriptions _killers;
    // Made by the first wait and shared by later ones.
    std::optional<CompletionSource<>> _ended;
    // Includes the delay.
    float _time = 0;
    bool _isAlive = true;
    bool _hasStarted = false;
    bool _isComplete = false;
};

} // namespace engine::detail

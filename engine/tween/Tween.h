#pragma once

#include "engine/base/Math.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Ease.h"

#include <functional>
#include <memory>
#include <optional>

namespace engine {

class Object;

namespace detail {
class TweenState;
}

/// A change over game time, or a sequence of them; copies refer to the same one. It plays from the next frame on,
/// whether or not anybody keeps it, and is killed when it completes or its owner goes. Once its owner has gone none
/// of its callbacks is called. `co_await` ends when it completes or is killed.
class Tween {
public:
    /// No tween: every operation does nothing.
    Tween() = default;

    /// Calls `apply` with the eased fraction, from 0 to 1.
    static Tween Run(const Owner& owner, float seconds, std::function<void(float)> apply);

    /// From the value that `get` gives when the tween first starts.
    template <class Value, class Get, class Set>
    static Tween To(const Owner& owner, Get get, Set set, Value target, float seconds) {
        return Run(owner, seconds, [=, from = std::optional<Value>()](float t) mutable {
            if (!from) from = get();
            set(Lerp(*from, target, t));
        });
    }

    template <class Value, class Set>
    static Tween FromTo(const Owner& owner, Set set, Value from, Value target, float seconds) {
        return Run(owner, seconds, [=](float t) mutable { set(Lerp(from, target, t)); });
    }

    static Tween Move(Object& object, Vec3 worldTarget, float seconds);
    static Tween MoveLocal(Object& object, Vec3 localTarget, float seconds);
    static Tween Scale(Object& object, Vec2 target, float seconds);

    /// An empty sequence, as long as what is put into it.
    static Tween Sequence(const Owner& owner);

    /// Makes a tween that has not started part of this sequence, which then plays it.
    Tween Insert(float atSeconds, const Tween& part) const;
    Tween Append(const Tween& part) const { return Insert(Duration(), part); }
    Tween AppendInterval(float seconds) const;

    /// `OutQuad` unless set.
    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;

    /// Switched off, the tween outlives its completion and can be restarted.
    Tween SetAutoKill(bool autoKill) const;

    Tween KillOn(const CancellationToken& token) const;

    /// Called when the delay has run out.
    Tween OnStart(std::function<void()> callback) const;
    Tween OnComplete(std::function<void()> callback) const;
    Tween OnKill(std::function<void()> callback) const;

    /// In seconds, without the delay.
    float Duration() const;
    bool IsAlive() const;
    bool IsPlaying() const;

    Tween Pause() const;
    /// Goes back to the start values and pauses.
    void Rewind() const;
    void Restart() const;
    /// Stops for good where it is.
    void Kill() const;

    Task<> AsTask() const;

private:
    explicit Tween(std::shared_ptr<detail::TweenState> state) : _state(std::move(state)) {}

    template <class Change>
    Tween With(Change change) const;

    std::shared_ptr<detail::TweenState> _state;
};

} // namespace engine

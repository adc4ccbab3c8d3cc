#pragma once

#include "engine/base/Ambient.h"

#include <memory>
#include <vector>

namespace engine {

namespace detail {
class TweenState;
}

/// Keeps the live tweens and plays them.
class Tweener : public Ambient<Tweener> {
public:
    Tweener() = default;

    void Add(std::shared_ptr<detail::TweenState> tween) { _tweens.push_back(std::move(tween)); }
    void Advance(float seconds);

private:
    std::vector<std::shared_ptr<detail::TweenState>> _tweens;
};

} // namespace engine

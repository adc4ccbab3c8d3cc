/*
 * Advances each playing tween that is not part of a sequence, then drops the dead ones and the
 * parts.
 */
#include "engine/tween/Tweener.h"

#include "engine/tween/TweenState.h"

namespace engine {

void Tweener::Advance(float seconds) {
    // The count is fixed first, so tweens added by callbacks wait for the next call.
    for (std::size_t i = 0, count = _tweens.size(); i < count; ++i) {
        detail::TweenState& tween = *_tweens[i];
        if (tween.IsPlaying && !tween.IsPart) tween.Advance(seconds);
    }
    std::erase_if(_tweens, [](const auto& tween) { return !tween->IsAlive() || tween->IsPart; });
}

} // namespace engine

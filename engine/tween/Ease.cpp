/*
 * Maps the fraction of time passed to the fraction of movement, by one formula for each curve.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {

float Evaluate(Ease ease, float t) {
    constexpr float Overshoot = 1.7f;
    const float left = 1 - t;

    switch (ease) {
    case Ease::Linear: break;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - left * left;
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - 2 * left * left;
    case Ease::InOutSine: return (1 - std::cos(t * std::numbers::pi_v<float>)) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - left * left * left;
    // Goes past the target and returns: at 0.5 it gives 1 - 0.25 * (0.5 - 0.85) = 1.0875.
    case Ease::OutBack: return 1 - left * left * (left - Overshoot * t);
    }
    return t;
}

} // namespace engine

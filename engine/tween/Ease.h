#pragma once

namespace engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, InOutSine, InCubic, OutCubic, OutBack };

/// How far a movement has come at the fraction `t` of its time: 0 at 0, 1 at 1.
float Evaluate(Ease ease, float t);

} // namespace engine

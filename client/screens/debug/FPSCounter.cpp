/*
 * Averages the frame rate over a little more than UpdateInterval, using unscaled time so that
 * slowed or paused play does not distort it.
 */
#include "client/screens/debug/FPSCounter.h"

#include "client/core/widgets/TextComponentExtensions.h"
#include "engine/tasks/Scheduler.h"

namespace client {

void FPSCounter::Update() {
    ++_framesCount;
    _framesTime += Scheduler::Current().UnscaledDeltaTime();
    if (_framesTime <= UpdateInterval) return;

    const float fps = static_cast<float>(_framesCount) / _framesTime;
    SetTextFormat(*Text, _preparedFormat, fps);
    const auto target = static_cast<float>(TargetFPS);
    // With a target of 60, above 55 is good, above 30 is a warning, and 30 or less is bad.
    Text->SetColor(fps > target - 5 ? GoodColor : fps > target - 30 ? WarnColor : BadColor);
    _framesCount = 0;
    _framesTime = 0;
}

} // namespace client

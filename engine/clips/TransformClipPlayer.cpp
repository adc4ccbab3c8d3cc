/*
 * Advances the chosen clip by the time that has passed and hands its pose to the renderer as an
 * effect.
 */
#include "engine/clips/TransformClipPlayer.h"

#include "engine/drawing/Renderer.h"
#include "engine/scene/Object.h"
#include "engine/tasks/Scheduler.h"

#include <cmath>

namespace engine {

bool TransformClipPlayer::Play(std::string_view name) {
    const auto clip = _clips.find(name);
    if (clip == _clips.end()) return false;

    _current = clip->second;
    _isPlaying = true;
    Show(0);
    return true;
}

void TransformClipPlayer::StopAndRewind() {
    _isPlaying = false;
    // Before the first successful Play there is no clip to show.
    if (_current) Show(0);
}

void TransformClipPlayer::Update() {
    if (!_isPlaying) return;

    const auto length = static_cast<float>(_current->FrameCount);
    const float time = _time + DeltaTime() * ClipFramesPerSecond;
    _isPlaying = _current->Loops || time < length;
    // With 30 frames, a looping clip at 29 that gains 3 goes on at 2. One that does not loop ends
    // on exactly 30, so a key on frame 30 is fully reached.
    Show(_isPlaying ? std::fmod(time, length) : length);
}

void TransformClipPlayer::Show(float time) {
    _time = time;
    if (auto* renderer = GetObject().Get<Renderer>()) {
        const Pose pose = _current->PoseAt(time);
        renderer->SetEffect(Renderer::Effect{pose.ToTransform({0, 0}), pose.Tint()});
    }
}

} // namespace engine

#pragma once

#include "engine/clips/TransformClip.h"
#include "engine/scene/Component.h"

#include <map>

namespace engine {

/// Plays transform clips as the effect of the renderer on its object.
class TransformClipPlayer final : public Component {
public:
    /// The clip must outlive the player, as those of `Assets` do.
    void AddClip(std::string name, const TransformClip& clip) { _clips[std::move(name)] = &clip; }

    /// From its first frame; false if there is no such clip.
    bool Play(std::string_view name);

    /// Stops, and leaves the renderer as it is at the clip's first frame.
    void StopAndRewind();

    bool IsPlaying() const { return _isPlaying; }

    void Update() override;

private:
    void Show(float time);

    std::map<std::string, const TransformClip*, std::less<>> _clips;
    const TransformClip* _current = nullptr;
    /// In frames.
    float _time = 0;
    bool _isPlaying = false;
};

} // namespace engine

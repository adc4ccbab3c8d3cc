#pragma once

#include "engine/clips/Sequence.h"

namespace engine {

/// A short movement of a whole renderer, such as a pulse.
struct TransformClip {
    static TransformClip Read(const Json& json);

    Pose PoseAt(float frame) const;

    int FrameCount = 1;
    bool Loops = false;
    std::vector<Track> Tracks;
};

} // namespace engine

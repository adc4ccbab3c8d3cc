#pragma once

#include "engine/base/Math.h"

#include <string>
#include <vector>

namespace engine {

class Json;

constexpr float ClipFramesPerSecond = 30;

/// How far one part is from its rest, in the engine's directions: y up, angles anticlockwise.
struct Pose {
    float X = 0, Y = 0;
    float Rotate = 0, Skew = 0;
    float Scale = 1, ScaleX = 1, ScaleY = 1;
    float Alpha = 1, Shade = 1;

    /// Turning and scaling happen about the pivot.
    Affine ToTransform(Vec2 pivot) const;

    Color Tint() const { return {Shade, Shade, Shade, Alpha}; }
};

/// The course of one channel of one part.
struct Track {
    enum class Approach { Smooth, Linear, In, Out, Step };

    struct Key {
        float Frame = 0;
        float Value = 0;
        Approach By = Approach::Smooth;
    };

    /// `name` is "part.channel", or just the channel.
    static Track Read(std::string_view name, const Json& keys);

    float ValueAt(float frame) const;

    /// Makes it the track of a figure that faces the other way.
    void Mirror();

    std::string Part;
    float Pose::* Channel = nullptr;
    /// At least one, in rising order of frames.
    std::vector<Key> Keys;
};

/// One named movement of a clip.
struct Sequence {
    struct Label {
        std::string Name;
        int Frame = 0;
    };

    /// Reads a sequence into `known`, in place of any of the same name. It may start from one that is there.
    static Sequence& ReadInto(std::vector<Sequence>& known, const std::string& name, const Json& json);

    static int ReadFrameCount(const Json& json);

    std::string Name;
    int FrameCount = 1;
    std::vector<Label> Labels;
    std::vector<Track> Tracks;
};

/// Adds the sequence, in place of any of the same name.
Sequence& Put(std::vector<Sequence>& sequences, Sequence sequence);

} // namespace engine

#pragma once

#include "engine/clips/Figure.h"
#include "engine/clips/Sequence.h"

#include <span>

namespace engine {

/// A figure with the sequences that move it. Sequences are known by their index.
class Clip {
public:
    struct PlacedPart {
        Affine Transform;
        Color Tint;
    };

    /// Tracks for parts that the figure lacks are dropped. Without sequences it gets an "idle" that stands still.
    /// The figure must outlive the clip.
    Clip(const Figure& figure, std::vector<Sequence> sequences);

    const Figure& GetFigure() const { return _figure; }
    const std::vector<Sequence>& Sequences() const { return _sequences; }

    /// Ignores the case of the letters.
    std::optional<int> Find(std::string_view sequence) const;

    /// Where each of the figure's parts is at that moment. Valid until the clip is next asked.
    std::span<const PlacedPart> PartsAt(int sequence, float frame) const;

    /// All that the figure covers during the sequence.
    const Rect& Reach(int sequence) const;

private:
    const Figure& _figure;
    std::vector<Sequence> _sequences;
    /// For each track of each sequence, the index of its part.
    std::vector<std::vector<int>> _trackParts;

    mutable std::vector<std::optional<Rect>> _reaches;
    mutable std::vector<Pose> _poses;
    mutable std::vector<PlacedPart> _placed;
};

} // namespace engine

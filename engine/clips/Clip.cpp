/*
 * Binds sequences to a figure and works out where its parts stand at a given frame. The
 * constructor resolves part names to indices once; `PartsAt` then resets the poses, lets the
 * tracks overwrite single channels and combines transforms and tints from the root down. `Reach`
 * samples `PartsAt` and keeps one result per sequence. Both overwrite the clip's shared buffers,
 * even though they are const.
 */
#include "engine/clips/Clip.h"

#include <algorithm>

namespace engine {

namespace {

char Lower(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

} // namespace

Clip::Clip(const Figure& figure, std::vector<Sequence> sequences)
    : _figure(figure), _sequences(std::move(sequences)), _poses(figure.Parts().size()), _placed(figure.Parts().size()) {
    if (_sequences.empty()) _sequences.push_back({.Name = "idle"});
    _reaches.resize(_sequences.size());

    for (Sequence& sequence : _sequences) {
        // Must come before the indices are gathered: `_trackParts` runs parallel to the remaining
        // tracks, and dereferencing `IndexOf` needs a part that exists.
        std::erase_if(sequence.Tracks, [&](const Track& track) { return !figure.IndexOf(track.Part); });
        auto& parts = _trackParts.emplace_back();
        for (const Track& track : sequence.Tracks) parts.push_back(*figure.IndexOf(track.Part));
    }
}

std::optional<int> Clip::Find(std::string_view sequence) const {
    for (int i = 0; i < std::ssize(_sequences); ++i) {
        if (std::ranges::equal(_sequences[i].Name, sequence, {}, Lower, Lower)) return i;
    }
    return std::nullopt;
}

std::span<const Clip::PlacedPart> Clip::PartsAt(int sequence, float frame) const {
    const auto& parts = _figure.Parts();
    // Without this reset, a channel that has no track here would keep its value from the previous
    // call.
    for (std::size_t i = 0; i < parts.size(); ++i) _poses[i] = {.Alpha = parts[i].Alpha};

    const auto& tracks = _sequences[sequence].Tracks;
    for (std::size_t i = 0; i < tracks.size(); ++i)
        _poses[_trackParts[sequence][i]].*tracks[i].Channel = tracks[i].ValueAt(frame);

    _placed[0] = {_poses[0].ToTransform({0, 0}), _poses[0].Tint()};
    // Joints are listed parent first, so `_placed[parent]` is already final when its child needs
    // it.
    for (const auto [part, parent] : _figure.Joints()) {
        _placed[part] = {_placed[parent].Transform * _poses[part].ToTransform(parts[part].Pivot),
                         _placed[parent].Tint * _poses[part].Tint()};
    }
    return _placed;
}

const Rect& Clip::Reach(int sequence) const {
    std::optional<Rect>& reach = _reaches[sequence];
    if (reach) return *reach;

    reach = _figure.RestBounds();
    // The end is included because a player in the mode `Once` comes to rest at `FrameCount`
    // itself.
    for (int frame = 0; frame <= _sequences[sequence].FrameCount; ++frame) {
        const auto placed = PartsAt(sequence, static_cast<float>(frame));
        for (std::size_t i = 0; i < placed.size(); ++i) {
            const auto& picture = _figure.Parts()[i].Picture;
            if (picture && placed[i].Tint.A > 0) reach = reach->Union(placed[i].Transform * picture->Drawn);
        }
    }
    return *reach;
}

} // namespace engine

/*
 * Reads a clip whose members, apart from "frames" and "loop", are tracks named by a bare channel,
 * and samples those tracks into one Pose.
 */
#include "engine/clips/TransformClip.h"

#include "engine/data/Json.h"

namespace engine {

TransformClip TransformClip::Read(const Json& json) {
    TransformClip clip{.FrameCount = Sequence::ReadFrameCount(json["frames"]), .Loops = json["loop"].AsBool(false)};
    for (const auto& [member, keys] : json.Members()) {
        if (member == "frames" || member == "loop") continue;

        clip.Tracks.push_back(Track::Read(member, keys));
        if (!clip.Tracks.back().Part.empty()) keys.Fail("a transform clip has no parts");
    }
    return clip;
}

Pose TransformClip::PoseAt(float frame) const {
    Pose pose;
    // Channels without a track keep the defaults of Pose, which mean rest.
    for (const Track& track : Tracks) pose.*track.Channel = track.ValueAt(frame);
    return pose;
}

} // namespace engine

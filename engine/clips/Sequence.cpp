/*
 * Reads keyframe tracks and named sequences from JSON and works out their values between keys.
 * Sequence::ReadInto starts from an empty sequence or a copy of an earlier one, passes the channel
 * members through Track::Read and stores the result with Put. Track::ValueAt later gives one
 * channel's value at a frame, and Pose::ToTransform turns a filled pose into a transform. Bad
 * input ends in Json::Fail, which throws before the list of known sequences is touched.
 */
#include "engine/clips/Sequence.h"

#include "engine/data/Json.h"

#include <fmt/core.h>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>
#include <sstream>

namespace engine {

namespace {

constexpr int MaxFrameCount = 9000;

// Member pointers make the channel plain data: `pose.*track.Channel = value` sets the right field
// without a switch.
const std::map<std::string_view, float Pose::*> Channels{
    {"x", &Pose::X},           {"y", &Pose::Y},         {"rotate", &Pose::Rotate},
    {"skew", &Pose::Skew},     {"scale", &Pose::Scale}, {"scaleX", &Pose::ScaleX},
    {"scaleY", &Pose::ScaleY}, {"alpha", &Pose::Alpha}, {"shade", &Pose::Shade}};

const std::map<std::string_view, Track::Approach> Approaches{{"", Track::Approach::Smooth},
                                                             {"/linear", Track::Approach::Linear},
                                                             {"/in", Track::Approach::In},
                                                             {"/out", Track::Approach::Out},
                                                             {"/step", Track::Approach::Step}};

/// Takes a number off the front of the text.
bool TakeNumber(std::string_view& text, float& number) {
    // from_chars also accepts "inf" and "nan", which isfinite then refuses. If no number is found,
    // `end` is the start of the text and nothing is taken off.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    text.remove_prefix(end - text.data());
    return error == std::errc() && std::isfinite(number);
}

// In "12:3.5/in", 12 is the frame and 3.5 the value; the rest, "/in", must match an entry of
// Approaches as a whole, so "12:3.5x" fails.
Track::Key ReadKey(std::string_view word, const Json& track) {
    Track::Key key;
    std::string_view rest = word;
    if (TakeNumber(rest, key.Frame) && rest.starts_with(':')) {
        rest.remove_prefix(1);
        if (TakeNumber(rest, key.Value) && Approaches.contains(rest)) {
            key.By = Approaches.at(rest);
            return key;
        }
    }
    track.Fail(fmt::format("\"{}\" is not frame:value, with or without /linear, /in, /out or /step", word));
}

// Turns the share of time gone between two keys into the share of the change. At 0.25, Smooth
// gives 0.15625, In 0.0625 and Out 0.4375; Step holds the earlier value until the next key's
// frame.
float Progress(Track::Approach approach, float t) {
    switch (approach) {
    case Track::Approach::Smooth: return t * t * (3 - 2 * t);
    case Track::Approach::Linear: return t;
    case Track::Approach::In: return t * t;
    case Track::Approach::Out: return t * (2 - t);
    case Track::Approach::Step: break;
    }
    return 0;
}

void Negate(Track& track) {
    for (Track::Key& key : track.Keys) key.Value = -key.Value;
}

std::vector<Sequence::Label> ReadLabels(const Json& json) {
    std::vector<Sequence::Label> labels;
    for (const auto& [name, frame] : json.Members()) labels.push_back({name, frame.AsInt()});
    return labels;
}

} // namespace

Affine Pose::ToTransform(Vec2 pivot) const {
    Affine transform{{Scale * ScaleX, 0}, {0, Scale * ScaleY}};
    // Leans the upright axis sideways and keeps its height: 45 degrees at a height of 2 gives an x
    // of 2.
    if (Skew != 0) transform.Y.x = std::tan(glm::radians(Skew)) * transform.Y.y;
    if (Rotate != 0) transform = Affine::From({0, 0}, Rotate, {1, 1}) * transform;
    // Chosen so that the pivot itself moves by (X, Y) and no more. With a pivot of (10, 0), a
    // scale of 2 and no offset, the origin is at x = -10, and the pivot lands on 20 - 10 = 10
    // again.
    transform.Origin = pivot + Vec2(X, Y) - transform.Direction(pivot);
    return transform;
}

Track Track::Read(std::string_view name, const Json& keys) {
    // The last dot splits the name, so a part's own name may hold dots. Without a dot the part
    // stays empty.
    const std::size_t dot = name.rfind('.');
    const bool hasPart = dot != std::string_view::npos;
    const auto channel = Channels.find(hasPart ? name.substr(dot + 1) : name);
    if (channel == Channels.end()) keys.Fail("there is no such channel");

    Track track{.Part = std::string(name.substr(0, hasPart ? dot : 0)), .Channel = channel->second};
    // A bare number becomes a single key, whose value ValueAt gives for every frame.
    if (keys.IsNumber()) {
        track.Keys.push_back({.Value = keys.AsFloat()});
    } else {
        std::istringstream words(keys.AsString());
        for (std::string word; words >> word;) track.Keys.push_back(ReadKey(word, keys));
    }
    // Equal frames pass, which allows a jump: with "0:0 10:1 10:5" the value nears 1 before frame
    // 10 and is 5 from there on.
    if (track.Keys.empty() || !std::ranges::is_sorted(track.Keys, {}, &Key::Frame)) {
        keys.Fail("expected keys in rising order of frames");
    }

    // The files count y downward and angles clockwise.
    if (track.Channel == &Pose::Y || track.Channel == &Pose::Rotate) Negate(track);
    return track;
}

float Track::ValueAt(float frame) const {
    // Finds the first key later than `frame`; its own approach shapes the way to it. The key
    // before it is not later than `frame`, so the division below is not by zero. Outside the keys,
    // the nearest one's value holds.
    const auto next = std::ranges::upper_bound(Keys, frame, {}, &Key::Frame);
    if (next == Keys.begin()) return next->Value;

    const Key& last = next[-1];
    if (next == Keys.end()) return last.Value;
    return Lerp(last.Value, next->Value, Progress(next->By, (frame - last.Frame) / (next->Frame - last.Frame)));
}

void Track::Mirror() {
    // Mirroring left to right reverses sideways offsets, turns and leans; the other channels stay
    // as they are.
    if (Channel == &Pose::X || Channel == &Pose::Rotate || Channel == &Pose::Skew) Negate(*this);
}

Sequence& Sequence::ReadInto(std::vector<Sequence>& known, const std::string& name, const Json& json) {
    Sequence sequence;
    if (const Json like = json["like"]) {
        const auto model = std::ranges::find(known, like.AsString(), &Sequence::Name);
        if (model == known.end()) like.Fail("there is no such sequence before this one");
        // A full copy, labels and tracks included, so the changes below leave the model as it was.
        sequence = *model;
    }

    sequence.Name = name;
    if (json["frames"] || !json["like"]) sequence.FrameCount = ReadFrameCount(json["frames"]);
    if (json["labels"]) sequence.Labels = ReadLabels(json["labels"]);
    // Inherited labels are checked too, since the frame count may have shrunk: a label on frame 50
    // fails once "frames" is 30.
    for (const Label& label : sequence.Labels) {
        if (label.Frame < 0 || label.Frame >= sequence.FrameCount) {
            json.Fail(
                fmt::format("the label \"{}\" is not on a frame from 0 to {}", label.Name, sequence.FrameCount - 1));
        }
    }

    for (const auto& [member, keys] : json.Members()) {
        if (member == "like" || member == "frames" || member == "labels") continue;

        Track track = Track::Read(member, keys);
        if (track.Part.empty()) keys.Fail("expected part.channel");
        // Replaces an inherited track for the same part and channel.
        std::erase_if(sequence.Tracks,
                      [&](const Track& old) { return old.Channel == track.Channel && old.Part == track.Part; });
        sequence.Tracks.push_back(std::move(track));
    }
    return Put(known, std::move(sequence));
}

int Sequence::ReadFrameCount(const Json& json) {
    const int count = json.AsInt();
    if (count < 1 || count > MaxFrameCount) json.Fail(fmt::format("expected 1 to {} frames", MaxFrameCount));
    return count;
}

// The reference points into the vector, so it may dangle once another sequence is added.
Sequence& Put(std::vector<Sequence>& sequences, Sequence sequence) {
    const auto namesake = std::ranges::find(sequences, sequence.Name, &Sequence::Name);
    return namesake == sequences.end() ? sequences.emplace_back(std::move(sequence)) : *namesake = std::move(sequence);
}

} // namespace engine

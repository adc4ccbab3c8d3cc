/*
 * Reads a bank file into a map from event names to events, checking values and sound files on the
 * way, so that faults show at loading and not when an event is posted. Sound names are resolved
 * against the bank's own folder. The first fault throws, and no event of that bank is returned.
 */
#include "engine/sound/SoundBank.h"

#include "engine/data/Files.h"
#include "engine/data/Json.h"

namespace engine {

namespace {

constexpr float LongestFadeSeconds = 60;

std::filesystem::path ReadSound(const Json& name, const std::filesystem::path& folder) {
    const auto file = PathBelow(folder, name.AsString());
    if (!file || !std::filesystem::is_regular_file(*file)) name.Fail("there is no such sound");
    return *file;
}

SoundEvent ReadEvent(const Json& json, const std::filesystem::path& folder) {
    json.AllowOnly({"play", "music", "state", "stop", "volume", "parameter", "fade"});

    SoundEvent event{.StateGroup = json["state"].AsString(""),
                     .Stop = json["stop"].AsString(""),
                     .Parameter = json["parameter"].AsString(""),
                     .Volume = json["volume"].AsFloat(1),
                     .FadeSeconds = json["fade"].AsFloat(0)};
    if (event.Volume < 0 || event.Volume > 1) json["volume"].Fail("expected a number from 0 to 1");
    if (event.FadeSeconds < 0 || event.FadeSeconds > LongestFadeSeconds) json["fade"].Fail("the time is out of range");

    const auto play = json["play"];
    // One name or a list of names; `Sound::PostEvent` takes a list in turn.
    for (const auto& name : play.IsString() ? std::vector{play} : play.Items()) {
        event.Sounds.push_back(ReadSound(name, folder));
    }

    // With a state group, `music` maps states to pieces. Without one it is a single name, stored
    // under the empty state, which `Sound::State` returns for a group that was never set.
    if (!event.StateGroup.empty()) {
        for (const auto& [state, name] : json["music"].Members()) event.Music[state] = ReadSound(name, folder);
    } else if (json["music"]) {
        event.Music[""] = ReadSound(json["music"], folder);
    }
    return event;
}

} // namespace

SoundBank ReadSoundBank(const std::filesystem::path& file) {
    const auto json = Json::Load(file);
    json.AllowOnly({"events"});

    SoundBank bank;
    for (const auto& [name, event] : json["events"].Members()) bank[name] = ReadEvent(event, file.parent_path());
    return bank;
}

} // namespace engine

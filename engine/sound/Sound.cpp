/*
 * Turns posted events into sounds and music by looking them up in the loaded banks. A post plays
 * the event's next sound and may stop or replace the current music event. `RefreshMusic` then
 * derives the piece from that event and its group's state, and has the device change music only
 * when the piece differs. States and parameters pass through the same step, so they also reach
 * music that is already playing.
 */
#include "engine/sound/Sound.h"

#include "engine/base/Failure.h"
#include "engine/base/Log.h"
#include "engine/data/Files.h"

#include <algorithm>

namespace engine {

namespace {
constexpr float FullParameter = 100;
}

Sound::Sound(const std::filesystem::path& contentFolder, std::unique_ptr<SoundDevice> device)
    : _folder(contentFolder / "Audio"), _device(std::move(device)) {}

void Sound::LoadBank(std::string_view name) {
    // The name is recorded before the file is looked for, so a missing or damaged bank is not
    // tried again.
    if (!_banks.emplace(name).second) return;

    const auto file = PathBelow(_folder, std::string(name) + ".bank.json");
    if (!file || !std::filesystem::exists(*file)) {
        log::Warning("There is no sound bank \"{}\"", name);
        return;
    }
    RunGuarded([&] { _events.merge(ReadSoundBank(*file)); });
}

void Sound::PostEvent(std::string_view name) {
    EventPosted.Raise(std::string(name));

    auto* found = Find(name);
    if (!found) return;

    auto& event = found->second;
    if (!event.Sounds.empty()) {
        // Copies of a sound that start together add up and clip.
        const auto& sound = event.Sounds.front();
        if (_device && _startedThisFrame.insert(sound).second) _device->Play(sound, VolumeOf(event));
        // Sounds a, b and c play in that order over three posts, then a again; the turn passes
        // even when a sound was held back.
        std::ranges::rotate(event.Sounds, event.Sounds.begin() + 1);
    }

    if (_musicEvent && _musicEvent->first == event.Stop) _musicEvent = nullptr;
    if (!event.Music.empty()) _musicEvent = found;
    RefreshMusic(event.FadeSeconds);
}

void Sound::SetState(std::string_view group, std::string_view state) {
    _states[std::string(group)] = state;
    if (_musicEvent) RefreshMusic(_musicEvent->second.FadeSeconds);
}

std::string Sound::State(std::string_view group) const {
    const auto found = _states.find(group);
    return found == _states.end() ? "" : found->second;
}

void Sound::SetParameter(std::string_view name, float value) {
    _parameters[std::string(name)] = value;
    RefreshMusic(0);
}

float Sound::Parameter(std::string_view name) const {
    const auto found = _parameters.find(name);
    return found == _parameters.end() ? FullParameter : found->second;
}

void Sound::Update() {
    _startedThisFrame.clear();
    if (_device) _device->Update();
}

SoundBank::value_type* Sound::Find(std::string_view name) {
    auto found = _events.find(name);
    // An exact name wins, then the longest ending: "abc" tries "*abc", "*bc", "*c" and last "*",
    // which matches any name.
    for (std::size_t start = 0; found == _events.end() && start <= name.size(); ++start) {
        found = _events.find("*" + std::string(name.substr(start)));
    }
    return found == _events.end() ? nullptr : &*found;
}

float Sound::VolumeOf(const SoundEvent& event) const {
    const float share = Parameter(event.Parameter) / FullParameter;
    // At volume 0.8, a parameter of 50 gives 0.4 and one of 150 still gives 0.8.
    return share > 0 ? event.Volume * std::min(share, 1.f) : 0;
}

void Sound::RefreshMusic(float fadeSeconds) {
    std::filesystem::path wanted;
    if (_musicEvent) {
        const auto& event = _musicEvent->second;
        // Without a piece for the current state the music falls silent, but the event stays
        // current, so a later state can bring it back.
        if (const auto piece = event.Music.find(State(event.StateGroup)); piece != event.Music.end()) {
            wanted = piece->second;
        }
    }

    // `_music` is updated before the device is checked, so `Music` answers the same without one.
    const bool isChange = std::exchange(_music, wanted) != wanted;
    if (!_device) return;

    if (isChange) _device->ChangeMusic(_music, fadeSeconds);
    if (!_music.empty()) _device->SetMusicVolume(VolumeOf(_musicEvent->second));
}

} // namespace engine

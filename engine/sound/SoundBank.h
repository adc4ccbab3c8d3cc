#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace engine {

/// What posting an event does. docs/texts-and-sound.md describes the members.
struct SoundEvent {
    std::vector<std::filesystem::path> Sounds;
    /// By state; the one piece of an event without a state group stands under the empty name.
    std::map<std::string, std::filesystem::path> Music;
    std::string StateGroup;
    std::string Stop;
    std::string Parameter;
    float Volume = 1;
    float FadeSeconds = 0;
};

using SoundBank = std::map<std::string, SoundEvent, std::less<>>;

/// Throws a `DataError` for a damaged bank, and for one that names a sound that is not there.
SoundBank ReadSoundBank(const std::filesystem::path& file);

} // namespace engine

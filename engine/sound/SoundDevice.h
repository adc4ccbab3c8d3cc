#pragma once

#include <filesystem>
#include <memory>

namespace engine {

/// The loudspeaker. Volumes run from 0 to 1; a file that cannot be decoded is logged and stays silent.
class SoundDevice {
public:
    /// Null when the machine has none.
    static std::unique_ptr<SoundDevice> Open();

    virtual ~SoundDevice() = default;

    virtual void Play(const std::filesystem::path& sound, float volume) = 0;

    /// Fades the current music out and then this in; an empty path is silence.
    virtual void ChangeMusic(const std::filesystem::path& music, float fadeSeconds) = 0;

    /// Applies to the music last asked for.
    virtual void SetMusicVolume(float volume) = 0;

    /// Call every frame.
    virtual void Update() = 0;
};

} // namespace engine

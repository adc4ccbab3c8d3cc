/*
 * Keeps the music volume the same in its field, the sound parameter and the preferences.
 */
#include "client/core/services/AudioManager.h"

#include "engine/platform/Preferences.h"
#include "engine/sound/Sound.h"

namespace client {

namespace {
/// Names both the preference and the sound banks' parameter.
constexpr std::string_view MusicVolumeName = "music_volume";
} // namespace

void AudioManager::SetMusicVolume(float volume) {
    // Comes first, because saving writes the field that this sets.
    Apply(volume);
    SaveMusicPref();
}

void AudioManager::SaveMusicPref() const {
    Preferences::Current().SetFloat(MusicVolumeName, _musicVolume);
    Preferences::Current().Save();
}

void AudioManager::LoadMusicPref() {
    // With nothing stored the volume is 100. Loading writes nothing back.
    Apply(Preferences::Current().GetFloat(MusicVolumeName, FullVolume));
}

void AudioManager::Apply(float volume) {
    _musicVolume = volume;
    Sound::Current().SetParameter(MusicVolumeName, volume);
}

} // namespace client

#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Component.h"

namespace client {

/// The player's music volume, from 0 to 100, kept in the preferences.
class AudioManager final : public Component {
public:
    static constexpr float FullVolume = 100;

    float MusicVolume() const { return _musicVolume; }
    void SetMusicVolume(float volume);

    /// Unmuting gives the full volume, whatever it was before.
    bool IsMusicMuted() const { return _musicVolume == 0; }
    void SetMusicMuted(bool isMuted) { SetMusicVolume(isMuted ? 0 : FullVolume); }

    void SaveMusicPref() const;
    void LoadMusicPref();

protected:
    void OnEnable() override { LoadMusicPref(); }

private:
    void Apply(float volume);

    float _musicVolume = FullVolume;
};

} // namespace client

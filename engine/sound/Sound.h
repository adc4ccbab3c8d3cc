#pragma once

#include "engine/base/Ambient.h"
#include "engine/base/Event.h"
#include "engine/sound/SoundBank.h"
#include "engine/sound/SoundDevice.h"

#include <set>
#include <string_view>

namespace engine {

/// Sound as the game sees it: it posts events and sets states and parameters, and the banks say what is heard.
class Sound : public Ambient<Sound> {
public:
    /// Without a device everything works as usual, in silence, and nothing is decoded.
    Sound(const std::filesystem::path& contentFolder, std::unique_ptr<SoundDevice> device);

    /// Loading a bank again does nothing. A damaged one is reported, and its events stay silent.
    void LoadBank(std::string_view name);

    /// An event that no loaded bank knows is silent.
    void PostEvent(std::string_view name);

    void SetState(std::string_view group, std::string_view state);
    std::string State(std::string_view group) const;

    void SetParameter(std::string_view name, float value);
    float Parameter(std::string_view name) const;

    /// The piece that is playing; empty in silence.
    const std::filesystem::path& Music() const { return _music; }

    /// Call every frame.
    void Update();

    /// Raised for every posted event, known or not.
    Event<const std::string&> EventPosted;

private:
    SoundBank::value_type* Find(std::string_view name);
    float VolumeOf(const SoundEvent& event) const;
    void RefreshMusic(float fadeSeconds);

    std::filesystem::path _folder;
    std::unique_ptr<SoundDevice> _device;
    std::set<std::string, std::less<>> _banks;
    SoundBank _events;
    std::map<std::string, std::string, std::less<>> _states;
    std::map<std::string, float, std::less<>> _parameters;
    std::set<std::filesystem::path> _startedThisFrame;
    const SoundBank::value_type* _musicEvent = nullptr;
    std::filesystem::path _music;
};

} // namespace engine

#include "engine/sound/SoundDevice.h"

#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <map>
#include <utility>

namespace engine {

namespace {

constexpr int SampleRate = 44100;
constexpr int BufferSamples = 1024;
constexpr int Voices = 24;

int MixerVolume(float volume) {
    return static_cast<int>(volume * MIX_MAX_VOLUME);
}

/// The mixer's own way to load a file leaks it when the format is unknown.
Mix_Chunk* Decode(const std::filesystem::path& sound) {
    const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> file(SDL_RWFromFile(sound.c_str(), "rb"), SDL_RWclose);
    return file ? Mix_LoadWAV_RW(file.get(), 0) : nullptr;
}

class MixerDevice final : public SoundDevice {
public:
    MixerDevice() { Mix_AllocateChannels(Voices); }

    ~MixerDevice() override {
        Mix_HaltMusic();
        Mix_FreeMusic(_music);
        for (const auto& [file, chunk] : _chunks) Mix_FreeChunk(chunk);
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    void Play(const std::filesystem::path& sound, float volume) override {
        const auto [entry, isNew] = _chunks.try_emplace(sound);
        if (isNew) entry->second = Checked(Decode(sound), sound);

        const int voice = Mix_GroupAvailable(-1);
        if (!entry->second || voice < 0) return;

        Mix_Volume(voice, MixerVolume(volume));
        Mix_PlayChannel(voice, entry->second, 0);
    }

    void ChangeMusic(const std::filesystem::path& music, float fadeSeconds) override {
        _next = music;
        _fadeMilliseconds = static_cast<int>(fadeSeconds * 1000);
        if (Mix_FadingMusic() != MIX_FADING_OUT) Mix_FadeOutMusic(_fadeMilliseconds);
    }

    void SetMusicVolume(float volume) override {
        _musicVolume = volume;
        if (_next.empty()) Mix_VolumeMusic(MixerVolume(volume));
    }

    // The mixer would block until a fade is over, so the next piece waits here instead.
    void Update() override {
        if (_next.empty() || Mix_PlayingMusic()) return;

        const auto file = std::exchange(_next, {});
        Mix_FreeMusic(_music);
        _music = Checked(Mix_LoadMUS(file.c_str()), file);
        Mix_VolumeMusic(MixerVolume(_musicVolume));
        if (_music) Mix_FadeInMusic(_music, -1, _fadeMilliseconds);
    }

private:
    template <class Decoded>
    static Decoded* Checked(Decoded* decoded, const std::filesystem::path& file) {
        if (!decoded) log::Error("{}: {}", file.string(), Mix_GetError());
        return decoded;
    }

    std::map<std::filesystem::path, Mix_Chunk*> _chunks;
    Mix_Music* _music = nullptr;
    std::filesystem::path _next;
    int _fadeMilliseconds = 0;
    float _musicVolume = 1;
};

void IgnoreAlsaComplaint(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                         const char* /*format*/, ...) {}

/// Without a sound card, Linux's sound library prints half a page of its own before SDL names the failure in the one
/// line below, which says enough.
void QuietenAlsa() {
    using SetHandler = int (*)(decltype(&IgnoreAlsaComplaint));
    if (auto* setHandler = reinterpret_cast<SetHandler>(dlsym(RTLD_DEFAULT, "snd_lib_error_set_handler")))
        setHandler(&IgnoreAlsaComplaint);
}

} // namespace

std::unique_ptr<SoundDevice> SoundDevice::Open() {
    QuietenAlsa();
    const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (hasDriver && Mix_OpenAudio(SampleRate, MIX_DEFAULT_FORMAT, 2, BufferSamples) == 0) {
        return std::make_unique<MixerDevice>();
    }

    log::Info("Playing without sound: {}", SDL_GetError());
    if (hasDriver) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return nullptr;
}

} // namespace engine

/*
 * Checks how posted events become sounds and music, mostly through a device that notes what it is
 * told instead of playing it. The fixture writes a small bank into a temporary folder and loads
 * it; the tests then post events, set states and parameters, and compare the shared trace with the
 * expected calls. The last two tests open the real device under SDL's dummy driver and collect log
 * lines in the trace instead, so a decoding failure shows up as an entry.
 */
#include "engine/sound/Sound.h"

#include "engine/data/Files.h"
#include "tests/engine/WorldTest.h"
#include "tests/support/Harness.h"
#include "tests/support/TemporaryFolder.h"

namespace engine {
namespace {

using testing::ElementsAre;

class RecordingDevice final : public SoundDevice {
public:
    RecordingDevice(std::vector<std::string>& heard, float& musicVolume) : _heard(heard), _musicVolume(musicVolume) {}

    void Play(const std::filesystem::path& sound, float) override { _heard.push_back(sound.stem()); }
    void ChangeMusic(const std::filesystem::path& music, float) override {
        _heard.push_back("music " + music.stem().string());
    }
    void SetMusicVolume(float volume) override { _musicVolume = volume; }
    void Update() override {}

private:
    std::vector<std::string>& _heard;
    float& _musicVolume;
};

class SoundTest : public WorldTest {
protected:
    // The files exist but hold no audio: the recording device does not open them, and the mixer
    // must fail to decode them.
    SoundTest() {
        for (const auto* name : {"a.ogg", "b.ogg", "c.ogg"}) content.Write(std::string("Audio/") + name, "not sound");
        content.Write("Audio/Test.bank.json", R"({"events": {
            "*_attack": {"play": ["a.ogg", "b.ogg"]},
            "*gun_attack": {"play": "c.ogg"},
            "Theme": {"music": "c.ogg"},
            "Theme_Stop": {"stop": "Theme"},
            "Enter": {"state": "Phase", "music": {"Before": "a.ogg", "Fight": "b.ogg"}, "volume": 0.5, "parameter": "v"}
        }})");
        sound.LoadBank("Test");
    }

    TemporaryFolder content;
    float musicVolume = -1;
    // Declared after the folder and the volume because members are built in this order and the
    // initializer uses both; at the end the Sound goes before either of them.
    Sound sound{content.Path(), std::make_unique<RecordingDevice>(trace, musicVolume)};
};

TEST_F(SoundTest, AnEventFindsItsLongestEndingAndAnUnknownOneIsSilent) {
    // The longer ending *gun_attack wins over *_attack for the fieldgun, and scout_idle matches
    // nothing. The last scout_attack is silent because both of its sounds, a and b, have already
    // started in this frame.
    for (const auto* event : {"scout_attack", "fieldgun_attack", "scout_idle", "tank_attack", "scout_attack"}) {
        sound.PostEvent(event);
    }
    EXPECT_THAT(trace, ElementsAre("a", "c", "b")) << "a sound starts once in a frame";

    sound.Update();
    sound.PostEvent("fieldgun_attack");
    EXPECT_THAT(trace, ElementsAre("a", "c", "b", "c"));
}

TEST_F(SoundTest, MusicFollowsItsStateAndParameterAndIgnoresTheStopOfOtherMusic) {
    sound.PostEvent("Theme");
    sound.PostEvent("Enter");
    sound.SetState("Phase", "Before");
    sound.PostEvent("Theme_Stop");
    sound.SetState("Phase", "Fight");
    // The parameter scales the event's volume as a percentage: 0.5 * 50 / 100 = 0.25.
    sound.SetParameter("v", 50);
    EXPECT_EQ(musicVolume, 0.25f);

    // The event lists no music for None, so the device gets an empty path, noted as "music " with
    // nothing after it.
    sound.SetState("Phase", "None");
    EXPECT_THAT(trace, ElementsAre("music c", "music ", "music a", "music b", "music "));
}

TEST_F(SoundTest, ABankThatReachesOutOfItsFolderIsReportedAndTheGameGoesOn) {
    // The file really exists, so the report must come from the path leaving the folder and not
    // from a missing file.
    content.Write("secret.ogg", "");
    content.Write("Audio/Bad.bank.json", R"({"events": {"e": {"play": "../secret.ogg"}}})");
    sound.LoadBank("Bad");
    sound.PostEvent("e");

    EXPECT_THAT(std::exchange(failures, {}), ElementsAre(testing::HasSubstr("Bad.bank.json: events.e.play")));
    EXPECT_THAT(trace, testing::IsEmpty());
}

TEST_F(SoundTest, TheMixerNamesAFileThatItCannotDecode) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto watch = log::LineWritten().Subscribe([&](auto, std::string_view line) { trace.emplace_back(line); });
    Sound real(content.Path(), SoundDevice::Open());
    real.LoadBank("Test");
    real.PostEvent("scout_attack");
    real.PostEvent("Theme");
    real.Update();

    EXPECT_THAT(trace, ElementsAre(testing::HasSubstr("a.ogg"), testing::HasSubstr("c.ogg")));
}

TEST_F(SoundTest, EverySoundOfTheGameDecodes) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto watch = log::LineWritten().Subscribe([&](auto, std::string_view line) { trace.emplace_back(line); });
    const auto device = SoundDevice::Open();
    const auto banks = ListFiles(support::Harness::ContentFolder() / "Audio", ".bank.json");
    // With no banks the loops below would pass without having checked a single file.
    ASSERT_TRUE(device && !banks.empty());

    for (const auto& bank : banks) {
        for (const auto& [name, event] : ReadSoundBank(bank)) {
            for (const auto& file : event.Sounds) device->Play(file, 1);
            for (const auto& [state, file] : event.Music) {
                device->ChangeMusic(file, 0);
                device->Update();
            }
        }
    }
    EXPECT_THAT(trace, testing::IsEmpty());
}

} // namespace
} // namespace engine

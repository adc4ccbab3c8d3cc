/*
 * Exercises the preferences window and what its controls change outside it: the language, linked
 * accounts, music, the clipboard and the land. A tap is followed by a look at the service or the
 * request behind it as well as at the label, so a control that merely looks right fails.
 */
#include "engine/platform/Preferences.h"

#include "client/core/services/AudioManager.h"
#include "client/core/state/GameController.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Clipboard.h"
#include "engine/ui/graphics/Text.h"
#include "tests/screens/ScreensTest.h"

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;

class PreferencesTest : public ScreensTest {
protected:
    void Open() {
        Screens().OpenPreferencesInterface();
        Step();
    }

    // The index is the option's place in the dropdown; 1 is Russian. The Step after the first tap
    // lets the options appear before one is tapped.
    void ChooseLanguage(int index) {
        Tap("LangDropdown");
        Step();
        Tap("Option" + std::to_string(index));
        Step();
    }
};

TEST_F(PreferencesTest, TheLanguageChangesEveryOpenTextAtOnceAndHoldsAfterARestart) {
    Start();
    // The chat stays open below the preferences, so the texts checked after the change come from a
    // window other than the one where the language was chosen.
    Screens().OpenChatInterface();
    Open();
    EXPECT_EQ(TextOf("LangDropdown"), "English");
    SavePictures("preferences");

    ChooseLanguage(1);
    EXPECT_EQ(Localization::Current().SelectedLocale().Code, "ru");
    EXPECT_EQ(Preferences::Current().GetString("selected-locale"), "ru");
    EXPECT_THAT(ShownTexts(), IsSupersetOf({"Настройки", "Лагерная рация", "Отправить", "Русский", "Привязать"}));
    EXPECT_THAT(ShownTexts(), Not(Contains("Settings")));
    // The id's label reads alike in every language.
    EXPECT_EQ(TextOf("PlayerIdLabel"), "player ID: " + server.PlayerId().ToString());

    // Signing in and starting again stands for the restart; the language must come back from the
    // stored preference checked above.
    SignIn();
    EXPECT_EQ(Localization::Current().SelectedLocale().Code, "ru");
    Start();
    Open();
    EXPECT_EQ(TextOf("LangDropdown"), "Русский");
    EXPECT_EQ(TextOf("PreferencesInterface/Title"), "Настройки");
}

TEST_F(PreferencesTest, ALinkedAccountCannotBeLinkedAgainUntilItIsUnlinked) {
    // The link is put into the server's profile before Start, so the client already has it when
    // the window opens.
    server.EditProfile([](Player& player) { player.LinkedSocial.OrCreate()[SocialAuthType::GooglePlay] = "g-1"; });
    Start();
    Open();
    EXPECT_FALSE(IsInteractable("GoogleButton"));
    EXPECT_EQ(TextOf("GoogleButton"), "Linked");
    EXPECT_TRUE(IsInteractable("FacebookButton"));
    EXPECT_EQ(TextOf("FacebookButton"), "Link");

    Tap("FacebookButton");
    Answer();
    ASSERT_THAT(server.Received<SocialBindRequest>(),
                ElementsAre(Field(&SocialBindRequest::SocialAuthType, SocialAuthType::Facebook)));
    EXPECT_FALSE(server.Received<SocialBindRequest>()[0].SessionTicket.empty());
    EXPECT_FALSE(IsInteractable("FacebookButton"));
    EXPECT_EQ(TextOf("FacebookButton"), "Linked");

    // An update without a value means that the account was unlinked, and the open window must
    // offer to link it again at once.
    server.Push(SocialBindUpdateResponse{SocialAuthType::Facebook, std::nullopt});
    EXPECT_TRUE(IsInteractable("FacebookButton"));
    EXPECT_EQ(TextOf("FacebookButton"), "Link");
}

TEST_F(PreferencesTest, MusicGoesOffAndComesBackAtFullVolume) {
    Start();
    auto& audio = Resolve<AudioManager>();
    // Starting from 40 tells two behaviours apart: switching the music on again gives full volume
    // and not the earlier 40.
    audio.SetMusicVolume(40);
    Open();

    Tap("MusicOnOff");
    EXPECT_EQ(audio.MusicVolume(), 0);
    // Closing and reopening makes the switch take its state from the audio manager; otherwise the
    // second tap might not turn the music on.
    UIManager().CloseAllModals();
    Open();
    Tap("MusicOnOff");
    EXPECT_EQ(audio.MusicVolume(), AudioManager::FullVolume);
}

TEST_F(PreferencesTest, CopyingTheIdPutsItOnTheClipboardAndFlashesTheLabel) {
    Start();
    Open();
    const std::string id = server.PlayerId().ToString();
    EXPECT_EQ(TextOf("PlayerIdLabel"), "player ID: " + id);

    Tap("PlayerIdCopyButton");
    EXPECT_EQ(ClipboardText(), id);
    const auto& label = Get("PlayerIdLabel").Require<ui::Text>();
    // The flash is tested as clearly more red than blue, not as one exact colour; 600 milliseconds
    // later blue is back at 1.
    EXPECT_GT(label.GetColor().R, label.GetColor().B + 0.5f);
    Wait(600ms);
    EXPECT_EQ(label.GetColor().B, 1);
}

TEST_F(PreferencesTest, TheLandIsResetOnlyWithTheCheatsOn) {
    Start();
    Open();
    EXPECT_FALSE(IsInteractable("ChangeNameButton"));

    Overrides.EnableCheats = true;
    // An amount set by hand marks the old land: if the reset reached the server's profile, the
    // gold is no longer 12.
    server.SetResource("gold", 12);
    Start();
    Open();
    EXPECT_EQ(TextOf("ChangeNameButton"), "Reset the land");
    Tap("ChangeNameButton");
    Answer();
    EXPECT_THAT(server.Received<CheatsResetLandRequest>(), SizeIs(1));
    EXPECT_NE(server.Profile().resources.Get("gold"), 12);
}

} // namespace
} // namespace client

/*
 * Connects the preference widgets to the language, music, social accounts and player id. OnCreate
 * attaches the listeners, OnEnable brings the music toggle and the rename button up to date, and
 * Load fills the language list, link states and id. Widgets are set without notifying wherever the
 * code mirrors a state, so that handlers run for the player's own changes. Initialize must come
 * first, as OnCreate already asks the audio manager.
 */
#include "client/screens/preferences/PreferencesInterface.h"

#include "client/core/login/SocialManager.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/services/AudioManager.h"
#include "client/core/state/GameController.h"
#include "engine/base/Finally.h"
#include "engine/localization/Localization.h"
#include "engine/platform/Clipboard.h"
#include "engine/platform/Preferences.h"

namespace client {

namespace {

// The yellow the id label takes on when copied, before it fades to white.
constexpr Color FlashColor{1, 0.92156863f, 0.015686275f, 1};
constexpr float FlashSeconds = 0.5f;

// Returns localization keys, not texts, so the captions follow the selected language.
const char* LinkCaption(bool linked) {
    return linked ? "ui.preferences.sync.on" : "ui.preferences.sync.off";
}

} // namespace

void PreferencesInterface::Initialize(GameController& gameController, IClientConfigProvider& configProvider,
                                      INetworkManager& networkManager, SocialManager& socialManager,
                                      AudioManager& audioManager) {
    _gameController = &gameController;
    _configProvider = &configProvider;
    _networkManager = &networkManager;
    _socialManager = &socialManager;
    _audioManager = &audioManager;
}

void PreferencesInterface::OnCreate() {
    Listen(ChangeNameButton->Clicked, &PreferencesInterface::OnChangeNameClick);
    // The click handler cannot await the task, so it is let go; Link looks after the button until
    // the task ends.
    Listen(GoogleButton->Clicked, [this] { OnGoogleButtonClick().Forget(); });
    Listen(FacebookButton->Clicked, [this] { OnFacebookButtonClick().Forget(); });
    Listen(LangDropdown->ValueChanged, &PreferencesInterface::OnLanguageChange);
    Listen(PlayerIdCopyButton->Clicked, &PreferencesInterface::OnPlayerIdCopy);

    // Set before listening, so that this first setting changes nothing.
    MusicOnOff->SetIsOnWithoutNotify(!_audioManager->IsMusicMuted());
    Listen(MusicOnOff->ValueChanged, &PreferencesInterface::OnMusicButtonClick);
}

void PreferencesInterface::OnEnable() {
    ListenWhileEnabled(_gameController->SocialLinkChanged, &PreferencesInterface::GameControllerOnSocialLinkChanged);
    // Read again at each enabling, since the mute may have changed while the screen was off.
    MusicOnOff->SetIsOnWithoutNotify(!_audioManager->IsMusicMuted());
    // The click sends a cheat request, so the button can be used only where cheats are enabled.
    ChangeNameButton->SetInteractable(_configProvider->GlobalProjectSettings().Features.IsCheatsEnabled);
}

void PreferencesInterface::Load() {
    const Localization& localization = Localization::Current();
    std::vector<ui::Dropdown::Option> options;
    // The options keep the order of the locales, so a dropdown index is also a locale index;
    // OnLanguageChange relies on this.
    for (const auto& locale : localization.Locales()) options.push_back({.Text = locale.Name});
    LangDropdown->SetOptions(std::move(options));
    // Set after the options it points into, and without notifying, or opening the screen would
    // save a language the player did not choose.
    LangDropdown->SetValueWithoutNotify(static_cast<int>(localization.SelectedIndex()));

    SetGooglePlayState(IsLinked(SocialAuthType::GooglePlay));
    SetFacebookState(IsLinked(SocialAuthType::Facebook));

    if (const auto player = _gameController->Player()) {
        PlayerIdLabel->String.SetVariable("0", player->Id.ToString());
    } else {
        // Clears the variable, so that an earlier player's id does not stay on show.
        PlayerIdLabel->String.SetVariable("0", "");
    }
}

// A linked account locks its button; an unlinked one frees it.
void PreferencesInterface::SetGooglePlayState(bool linked) {
    GoogleButton->SetInteractable(!linked);
    GoogleButtonText->SetReferenceKey(LinkCaption(linked));
}

void PreferencesInterface::SetFacebookState(bool linked) {
    FacebookButton->SetInteractable(!linked);
    FacebookButtonText->SetReferenceKey(LinkCaption(linked));
}

void PreferencesInterface::OnLanguageChange(int index) {
    Localization& localization = Localization::Current();
    // Ignores an index outside the locales, such as -1, before it is used to look one up.
    if (index < 0 || index >= std::ssize(localization.Locales())) return;

    const std::string code = localization.Locales()[index].Code;
    localization.SelectLocale(code);
    Preferences& preferences = Preferences::Current();
    // The code is stored rather than the index, so the choice still holds if the list of locales
    // changes its order.
    preferences.SetString(Localization::LocalePreference, code);
    preferences.Save();
}

void PreferencesInterface::OnMusicButtonClick(bool isMusicAllowed) {
    // The toggle says whether music is on, the manager whether it is muted, hence the negation.
    _audioManager->SetMusicMuted(!isMusicAllowed);
}

void PreferencesInterface::OnPlayerIdCopy() {
    const auto player = _gameController->Player();
    if (!player) return;

    SetClipboardText(player->Id.ToString());
    // Ends a fade still running; after two quick clicks, two of them would otherwise write the
    // label's colour in turn.
    _flash.Kill();
    ui::Text& label = PlayerIdLabel->GetText();
    label.SetColor(FlashColor);
    // Fades over half a second and leaves the label white, whatever its colour was before the
    // click.
    _flash = Tween::FromTo(
        *this, [label = Handle<ui::Text>(label)](Color color) { label->SetColor(color); }, FlashColor,
        Color{1, 1, 1, 1}, FlashSeconds);
}

void PreferencesInterface::OnChangeNameClick() {
    _networkManager->SendRequest(CheatsResetLandRequest{});
}

Task<> PreferencesInterface::OnGoogleButtonClick() {
    return Link(GoogleButton, SocialAuthType::GooglePlay, &SocialManager::GetGooglePlayToken);
}

Task<> PreferencesInterface::OnFacebookButtonClick() {
    return Link(FacebookButton, SocialAuthType::Facebook, &SocialManager::GetFacebookToken);
}

// Common to both services: getToken is the SocialManager method that fetches the token. The button
// is taken by value, so the handle lives in the coroutine across the wait and can still be tested
// afterwards.
Task<> PreferencesInterface::Link(Handle<ui::Button> button, SocialAuthType type, GetToken getToken) {
    // Locked during the wait, so a second click cannot start another sign-in.
    button->SetInteractable(false);
    // Runs however the coroutine ends, also when fetching the token throws, so the button does not
    // stay locked. The handle is tested because the button may be gone by then.
    const Finally enableButton([&button] {
        if (button) button->SetInteractable(true);
    });

    const std::string token = co_await (_socialManager->*getToken)();
    _networkManager->SendRequest(SocialBindRequest{.SocialAuthType = type, .SessionTicket = token});
}

// An id means linked, none means unlinked; other account types change nothing here.
void PreferencesInterface::GameControllerOnSocialLinkChanged(SocialAuthType type, const String& socialId) {
    if (type == SocialAuthType::Facebook) SetFacebookState(socialId.has_value());
    if (type == SocialAuthType::GooglePlay) SetGooglePlayState(socialId.has_value());
}

// False without a player or when the player's links are nil; the order of the tests keeps contains
// from being called on a nil.
bool PreferencesInterface::IsLinked(SocialAuthType type) const {
    const auto player = _gameController->Player();
    return player && player->LinkedSocial.has_value() && player->LinkedSocial.contains(type);
}

} // namespace client

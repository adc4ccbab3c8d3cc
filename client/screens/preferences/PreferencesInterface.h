/*
 * Declares the preferences screen, a component whose controls are public handles that
 * PreferencesTemplate passes to the kit when it builds the window. Initialize receives the
 * managers that the private pointers stand for, and these are null until then. The two account
 * buttons share one private coroutine, which is told the account type and the token call to use.
 */
#pragma once

#include "client/core/Namespaces.h"
#include "engine/localization/Localization.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "rules/player/Player.h"

namespace client {

// Names are enough here, because the header holds these classes by pointer or takes them by
// reference.
class AudioManager;
class GameController;
class IClientConfigProvider;
class INetworkManager;
class SocialManager;

/// The language, the music, links to the player's other accounts, the player's id, and, for developers, a fresh land.
class PreferencesInterface final : public Component {
public:
    Handle<ui::Dropdown> LangDropdown;
    // PreferencesTemplate gives this button the text ui.preferences.reset_land and the danger
    // style.
    Handle<ui::Button> ChangeNameButton;
    Handle<ui::Button> GoogleButton;
    Handle<ui::LocalizedText> GoogleButtonText;
    Handle<ui::Button> FacebookButton;
    Handle<ui::LocalizedText> FacebookButtonText;
    Handle<ui::LocalizedText> PlayerIdLabel;
    Handle<ui::Button> PlayerIdCopyButton;
    Handle<ui::Toggle> MusicOnOff;

    void Initialize(GameController& gameController, IClientConfigProvider& configProvider,
                    INetworkManager& networkManager, SocialManager& socialManager, AudioManager& audioManager);

    void Load();

    void OnLanguageChange(int index);
    void OnMusicButtonClick(bool isMusicAllowed);
    void OnPlayerIdCopy();
    void OnChangeNameClick();
    Task<> OnGoogleButtonClick();
    Task<> OnFacebookButtonClick();

    void SetGooglePlayState(bool linked);
    void SetFacebookState(bool linked);

protected:
    void OnCreate() override;
    void OnEnable() override;
    /// Waits for the language tables, and does nothing else.
    void OnStart() override { Localization::Current().InitializationOperation().Forget(); }

private:
    using GetToken = Task<std::string> (SocialManager::*)();

    void GameControllerOnSocialLinkChanged(SocialAuthType type, const String& socialId);
    // The button comes as a handle by value, so the coroutine's frame keeps its own copy of the
    // handle across each suspension.
    Task<> Link(Handle<ui::Button> button, SocialAuthType type, GetToken getToken);
    bool IsLinked(SocialAuthType type) const;

    GameController* _gameController = nullptr;
    IClientConfigProvider* _configProvider = nullptr;
    INetworkManager* _networkManager = nullptr;
    SocialManager* _socialManager = nullptr;
    AudioManager* _audioManager = nullptr;
    Tween _flash;
};

} // namespace client

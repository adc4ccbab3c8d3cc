/*
 * Signs the player in over HTTP and hands the resulting token to the game controller. The three
 * click handlers differ only in button, path and credential source, and all run through SignIn.
 * Initialize must come before the first click, as it creates the client that SignIn uses.
 */
#include "client/core/login/LoginInterface.h"

#include "client/core/login/SocialManager.h"
#include "client/core/state/GameController.h"
#include "engine/base/Finally.h"

#include <fmt/core.h>

namespace client {

void LoginInterface::Initialize(GameController& gameController, SocialManager& socialManager,
                                const GlobalProjectSettings& settings) {
    _gameController = &gameController;
    _socialManager = &socialManager;
    _client.emplace(Url(settings.AuthServer));
}

void LoginInterface::OnCreate() {
    Listen(RegisterButton->Clicked, &LoginInterface::RegisterClick);
    Listen(LoginViaGooglePlay->Clicked, &LoginInterface::LoginViaGooglePlayClick);
    Listen(LoginViaFacebook->Clicked, &LoginInterface::LoginViaFacebookClick);

#if defined(__ENVIRONMENT_IPHONE_OS_VERSION_MIN_REQUIRED__)
    LoginViaGooglePlay->SetActive(false);
#elif defined(_WIN32)
    LoginViaFacebook->SetActive(false);
#endif
}

Task<> LoginInterface::RegisterClick() {
    return SignIn(RegisterButton, "auth/create", nullptr);
}

Task<> LoginInterface::LoginViaGooglePlayClick() {
    return SignIn(LoginViaGooglePlay, "auth/google-play", &SocialManager::GetGooglePlayToken);
}

Task<> LoginInterface::LoginViaFacebookClick() {
    return SignIn(LoginViaFacebook, "auth/facebook", &SocialManager::GetFacebookToken);
}

// Button and path are taken by value because the coroutine can still be suspended after the click
// handler has returned.
Task<> LoginInterface::SignIn(Handle<ui::Button> button, std::string path, GetCredential getCredential) {
    button->SetInteractable(false);
    // Runs on success, failure and cancellation alike. The handle is tested because the button may
    // be gone by then.
    const Finally enableButton([&button] {
        if (button) button->SetInteractable(true);
    });

    Headers headers;
    // Registration passes a null getter and so sends no Authorization header.
    if (getCredential) headers.Add("Authorization", "Bearer " + co_await (_socialManager->*getCredential)());

    const auto response = co_await _client->Get(path, headers);
    if (!response.IsSuccess())
        throw NetworkError(fmt::format("Signing in failed: {} gave status {}", path, response.Status));

    const auto token = response.Text();
    // Checked before SetToken, so a token that cannot stand in a header is never stored.
    if (!Headers::IsValidValue(token)) throw NetworkError("Signing in failed: the token holds a control character");

    _gameController->SetToken(token);
    // Not awaited, so the button is enabled again without waiting for the connection to finish.
    _gameController->Connect().Forget();
}

} // namespace client

/*
 * Declares the login screen's component, which joins three buttons to one sign-in routine. The
 * button handles must be bound before OnCreate, which subscribes to their clicks.
 */
#pragma once

#include "client/core/Namespaces.h"
#include "engine/net/HttpClient.h"
#include "engine/ui/controls/Button.h"

#include <optional>

namespace client {

class GameController;
class SocialManager;
struct GlobalProjectSettings;

/// The login screen. Each of its buttons obtains a session token, stores it and starts the connection.
class LoginInterface final : public Component {
public:
    Handle<ui::Button> RegisterButton;
    Handle<ui::Button> LoginViaGooglePlay;
    Handle<ui::Button> LoginViaFacebook;

    void Initialize(GameController& gameController, SocialManager& socialManager,
                    const GlobalProjectSettings& settings);

    Task<> RegisterClick();
    Task<> LoginViaGooglePlayClick();
    Task<> LoginViaFacebookClick();

protected:
    void OnCreate() override;

private:
    using GetCredential = Task<std::string> (SocialManager::*)();

    // `getCredential` names the SocialManager method that supplies the bearer credential; null
    // means that none is sent.
    Task<> SignIn(Handle<ui::Button> button, std::string path, GetCredential getCredential);

    GameController* _gameController = nullptr;
    SocialManager* _socialManager = nullptr;
    // Empty until Initialize, as the client needs the server address from the settings.
    std::optional<HttpClient> _client;
};

} // namespace client

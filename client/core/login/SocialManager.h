#pragma once

#include "client/core/Namespaces.h"
#include "engine/signin/SignInServices.h"
#include "engine/tasks/Task.h"

namespace client {

/// Obtains the credentials that the authentication service and account linking take.
class SocialManager : public Owner {
public:
    SocialManager(IGameServicesSignIn& googlePlay, ISocialNetworkSignIn& facebook)
        : _googlePlay(googlePlay), _facebook(facebook) {}

    /// Sets both services up; called once, when the application starts.
    void Initialize();

    /// An access token. Cancelled when the player does not end up logged in.
    Task<std::string> GetFacebookToken();

    /// A server authentication code that has not been handed out before. Cancelled when authentication fails.
    Task<std::string> GetGooglePlayToken();

private:
    IGameServicesSignIn& _googlePlay;
    ISocialNetworkSignIn& _facebook;
    bool _isGooglePlayAuthCodeUsed = false;
};

} // namespace client

#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

/// A social network's sign-in, which yields an access token.
class ISocialNetworkSignIn {
public:
    virtual ~ISocialNetworkSignIn() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Initialize() = 0;

    /// Calls back once when the dialog ends, whatever its outcome.
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> done) = 0;

    virtual bool IsLoggedIn() const = 0;
    virtual std::string AccessToken() const = 0;
};

/// The sign-in of a platform's game services, which yields server authentication codes.
class IGameServicesSignIn {
public:
    struct Configuration {
        bool RequestServerAuthCode = false;
        bool ForceRefreshToken = false;
    };

    virtual ~IGameServicesSignIn() = default;

    virtual void Initialize(Configuration configuration) = 0;
    virtual void SetDebugLogEnabled(bool enabled) = 0;

    /// Makes this the platform's social sign-in.
    virtual void Activate() = 0;

    /// Calls back once, with whether the local user is signed in.
    virtual void Authenticate(std::function<void(bool)> done) = 0;

    /// The code that came with the sign-in.
    virtual std::string ServerAuthCode() const = 0;

    /// Calls back once with a fresh code.
    virtual void GetAnotherServerAuthCode(bool reauthenticate, std::function<void(std::string)> done) = 0;

    virtual void SignOut() = 0;
};

} // namespace engine

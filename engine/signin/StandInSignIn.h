#pragma once

#include "engine/net/Url.h"
#include "engine/signin/SignInServices.h"

namespace engine {

// These take the place of the providers' own libraries. For a sign-in server on loopback they hand out a random
// credential that stays the same for the installation. No other server would honour that, so there they fail.

class StandInSocialNetworkSignIn final : public ISocialNetworkSignIn {
public:
    explicit StandInSocialNetworkSignIn(const Url& authServer) : _isAvailable(authServer.IsLoopback()) {}

    bool IsInitialized() const override { return _isInitialized; }
    void Initialize() override { _isInitialized = true; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions, std::function<void()> done) override;
    bool IsLoggedIn() const override { return !_token.empty(); }
    std::string AccessToken() const override { return _token; }

private:
    bool _isAvailable;
    bool _isInitialized = false;
    std::string _token;
};

class StandInGameServicesSignIn final : public IGameServicesSignIn {
public:
    explicit StandInGameServicesSignIn(const Url& authServer) : _isAvailable(authServer.IsLoopback()) {}

    void Initialize(Configuration configuration) override { _configuration = configuration; }
    void SetDebugLogEnabled(bool enabled) override { _isDebugLogEnabled = enabled; }
    void Activate() override { _isActive = true; }
    void Authenticate(std::function<void(bool)> done) override;
    std::string ServerAuthCode() const override { return _code; }
    void GetAnotherServerAuthCode(bool, std::function<void(std::string)> done) override { done(_code); }
    void SignOut() override { _code.clear(); }

private:
    bool _isAvailable;
    bool _isActive = false;
    bool _isDebugLogEnabled = false;
    Configuration _configuration;
    std::string _code;
};

} // namespace engine

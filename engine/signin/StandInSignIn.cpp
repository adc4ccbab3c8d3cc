/*
 * Signs in without a dialog by handing out a random string kept in the preferences, and calls back
 * before the login call returns.
 */
#include "engine/signin/StandInSignIn.h"

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"

#include <random>

namespace engine {

namespace {

std::string InstallationCredential(std::string_view preference) {
    auto& preferences = Preferences::Current();
    // An empty preference counts as absent, so the first call makes the string and later calls
    // read the same one.
    if (preferences.GetString(preference).empty()) {
        std::random_device random;
        preferences.SetString(preference,
                              fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random()));
        preferences.Save();
    }
    return preferences.GetString(preference);
}

} // namespace

void StandInSocialNetworkSignIn::LogInWithReadPermissions(const std::vector<std::string>&, std::function<void()> done) {
    // The callback carries no outcome, and a refused login leaves the token unchanged.
    if (_isAvailable && _isInitialized) _token = InstallationCredential("social-network-credential");
    done();
}

void StandInGameServicesSignIn::Authenticate(std::function<void(bool)> done) {
    const bool isSignedIn = _isAvailable && _isActive;
    // Set before the callback runs, which may read the code at once.
    if (isSignedIn && _configuration.RequestServerAuthCode) _code = InstallationCredential("game-services-credential");
    if (!_isAvailable && _isDebugLogEnabled) log::Debug("This build signs in to game services on a local server only");
    done(isSignedIn);
}

} // namespace engine

/*
 * Wraps the callback interfaces of the two sign-in services as tasks that yield a credential.
 * AnswerOf makes the bridge, and a sign-in that does not succeed ends in Cancelled.
 */
#include "client/core/login/SocialManager.h"

#include "engine/base/Log.h"
#include "engine/tasks/CompletionSource.h"

namespace client {

namespace {

/// Starts an operation that answers through a callback, and gives that answer as a task.
template <class T, class Start>
Task<T> AnswerOf(Start start) {
    // Shared with the callback, which may answer after this function has returned.
    const auto answer = std::make_shared<CompletionSource<T>>();
    // The pack is empty for `void` and holds one value otherwise; a repeated answer is ignored.
    start([answer](auto... value) { answer->TrySetResult(std::move(value)...); });
    return answer->AsTask();
}

} // namespace

void SocialManager::Initialize() {
    _googlePlay.Initialize({.RequestServerAuthCode = true, .ForceRefreshToken = false});
    _googlePlay.SetDebugLogEnabled(true);
    _googlePlay.Activate();

    if (!_facebook.IsInitialized()) _facebook.Initialize();
}

Task<std::string> SocialManager::GetFacebookToken() {
    co_await AnswerOf<void>([this](auto done) { _facebook.LogInWithReadPermissions({"public_profile"}, done); });
    // The callback's answer carries no result here, so the login state decides.
    if (_facebook.IsLoggedIn()) co_return _facebook.AccessToken();

    log::Info("User cancelled login");
    throw Cancelled();
}

Task<std::string> SocialManager::GetGooglePlayToken() {
    if (!co_await AnswerOf<bool>([this](auto done) { _googlePlay.Authenticate(done); })) {
        log::Info("Socials: failed to authenticate.");
        throw Cancelled();
    }

    log::Info("Socials: authenticated");
    // The flag is set as it is read: the first call returns the code that came with
    // authentication, and later calls request another.
    if (!std::exchange(_isGooglePlayAuthCodeUsed, true)) co_return _googlePlay.ServerAuthCode();

    co_return co_await AnswerOf<std::string>([this](auto done) { _googlePlay.GetAnotherServerAuthCode(false, done); });
}

} // namespace client

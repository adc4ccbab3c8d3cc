/*
 * Checks that the manager gives out a sign-in's own code once and asks for another after that,
 * with a service that keeps the dialog's callback until the case answers it.
 */
#include "client/core/login/SocialManager.h"

#include "engine/signin/StandInSignIn.h"

#include <gmock/gmock.h>

namespace client {
namespace {

/// Answers later, as a real dialog does.
struct SlowGameServices : IGameServicesSignIn {
    std::function<void(bool)> EndDialog;

    void Initialize(Configuration) override {}
    void SetDebugLogEnabled(bool) override {}
    void Activate() override {}
    void Authenticate(std::function<void(bool)> done) override { EndDialog = std::move(done); }
    std::string ServerAuthCode() const override { return "first"; }
    void GetAnotherServerAuthCode(bool, std::function<void(std::string)> done) override { done("fresh"); }
    void SignOut() override {}
};

TEST(SocialManager, HandsOutTheCodeOfTheSignInOnlyOnce) {
    SlowGameServices gameServices;
    StandInSocialNetworkSignIn socialNetwork(Url("https://example.com/"));
    SocialManager manager(gameServices, socialNetwork);

    const auto signIn = [&](bool isSuccess) {
        // The request must reach Authenticate before it returns, or EndDialog would still be empty
        // when it is called below.
        const auto code = manager.GetGooglePlayToken();
        EXPECT_FALSE(code.IsDone());
        gameServices.EndDialog(isSuccess);
        return code.Result();
    };
    EXPECT_THROW(signIn(false), Cancelled);
    // The refused attempt before this one has not used up the first code.
    EXPECT_EQ(signIn(true), "first");
    EXPECT_EQ(signIn(true), "fresh");
}

} // namespace
} // namespace client

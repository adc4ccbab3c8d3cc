#include "engine/platform/Preferences.h"

#include "engine/data/Files.h"
#include "engine/signin/StandInSignIn.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

TEST(Preferences, ComeBackAfterARestartFromOneFileThatOnlyItsOwnerReads) {
    const TemporaryFolder home;
    const auto folder = home.Path() / "share/game";
    {
        Preferences preferences(folder);
        // Quotes and a byte that is not valid UTF-8 must both come back unchanged from the file.
        preferences.SetString("token", "\"opaque\"\xff");
        preferences.SetString("gone", "soon");
        preferences.Save();
        preferences.SetFloat("music_volume", 40.5f);
        preferences.DeleteKey("gone");
        // The second save replaces the first: the new value is added and the deleted key must not
        // return.
        preferences.Save();
    }

    const Preferences preferences(folder);
    EXPECT_EQ(preferences.GetString("token"), "\"opaque\"\xff");
    EXPECT_EQ(preferences.GetFloat("music_volume", 100), 40.5f);
    // A value of another type counts as absent, so the fallback is returned.
    EXPECT_EQ(preferences.GetFloat("token", 100), 100);
    EXPECT_FALSE(preferences.HasKey("gone"));

    const auto files = ListFiles(folder, "");
    // Two saves must leave one file, with no temporary copy beside it.
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(fs::status(files[0]).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(Preferences, ADamagedFileReadsAsEmptyAndAFailedSaveDoesNotStopTheGame) {
    const TemporaryFolder folder;
    const auto file = folder.Write("preferences.json", R"({"token": "abc)");
    EXPECT_FALSE(Preferences(folder.Path()).HasKey("token"));

    // The path runs through a regular file, so the folder cannot be created. Save must not throw,
    // and the value stays readable in memory.
    Preferences unwritable(file / "below");
    unwritable.SetString("token", "abc");
    unwritable.Save();
    EXPECT_EQ(unwritable.GetString("token"), "abc");
}

// Opens the folder anew on each call, so an equal credential cannot come from an object left over
// in memory. The preferences are declared first and so outlive the sign-in.
std::string SocialCredential(const fs::path& installation, std::string_view authServer) {
    const Preferences preferences(installation);
    StandInSocialNetworkSignIn signIn{Url(authServer)};
    signIn.Initialize();
    signIn.LogInWithReadPermissions({}, [] {});
    return signIn.AccessToken();
}

TEST(StandInSignIn, GivesEachInstallationItsOwnCredentialAndNoneToARemoteServer) {
    const TemporaryFolder first, second;
    const auto credential = SocialCredential(first.Path(), "http://127.0.0.1:8080/");

    EXPECT_EQ(SocialCredential(first.Path(), "http://localhost/"), credential);
    EXPECT_NE(SocialCredential(second.Path(), "http://[::1]/"), credential);
    // Both addresses begin with localhost but lead to example.com: in the first it is part of a
    // longer name, in the second the user part before the @.
    EXPECT_EQ(SocialCredential(first.Path(), "https://localhost.example.com/"), "");
    EXPECT_EQ(SocialCredential(first.Path(), "https://localhost@example.com/"), "");
}

} // namespace
} // namespace engine

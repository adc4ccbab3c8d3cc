/*
 * Tests how the local server keeps accounts: saving and loading progress, session keys and tokens,
 * linked sign-in providers, damaged saves and the reset. StartServer begins a new run over the
 * same saved data and Connect signs the player in again, so what a test reads afterwards has
 * passed through the save file. Take and TakeLast remove responses from the player's list, which
 * lets a later check for emptiness speak of new ones.
 */
#include "localserver/data/Files.h"
#include "tests/localserver/ServerTest.h"

namespace localserver {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

class AccountsTest : public ServerTest {
protected:
    // Each account has one file named after its id. The tests read and overwrite it directly, so
    // they depend on this layout.
    std::filesystem::path SaveFile() const { return data.Path() / "accounts" / (id.ToString() + ".json"); }
};

TEST_F(AccountsTest, ProgressSurvivesARestart) {
    EXPECT_EQ(player->TakeLast<QuestAcquireResponse>().Status.QuestId, "q_scouts");
    WinFirstQuest();
    EXPECT_EQ(player->Take<QuestCompleteResponse>().size(), 1);

    const Guid camp = Build("b_barracks", {5, 4});
    Do(ConstructionTrainRequest{camp, "u_ranger", false});
    Skip(5min);
    Do(ConstructionTrainCollectRequest{camp, -1});
    // Noted after the last action and before the restart, as the value the loaded profile must
    // match.
    const Amounts resources = Profile().resources;

    StartServer();
    Connect();

    const auto profile = player->TakeLast<PlayerResponse>().Player;
    EXPECT_EQ(profile->resources, resources);
    EXPECT_EQ(profile->army.at("u_ranger").AliveCount, 3);
    EXPECT_EQ(profile->Land->composition->back()->id, camp);
    ASSERT_EQ(profile->Quests.size(), 2);
    EXPECT_EQ(profile->Quests[0].QuestId, "q_recruits");
    EXPECT_EQ(profile->Quests[0].TaskValue.Get(0), 1);
    // The running quest comes back within the profile and must not be handed out a second time.
    EXPECT_TRUE(player->Take<QuestAcquireResponse>().empty());
}

TEST_F(AccountsTest, TheDeltasKeepAClientsProfileEqualToTheServers) {
    // The profile from sign-in plays the client's copy. The deltas are then applied to it in the
    // order they arrived, and any change the server left out of them shows as a difference.
    const auto mirror = player->TakeLast<PlayerResponse>().Player;
    WinFirstQuest();
    Build("b_barracks", {5, 4});
    Build("b_infirmary", {-4, 1});
    Skip(2h);
    Step();

    for (const auto& delta : player->Take<PlayerDeltaUpdateResponse>()) mirror->ApplyDeltaUpdate(delta.Data);
    EXPECT_EQ(mirror->resources, Profile().resources);
    EXPECT_EQ(mirror->resourceLimits, Profile().resourceLimits);
    EXPECT_EQ(mirror->Unlockables, Profile().Unlockables);
    EXPECT_EQ(mirror->RandomEncounters, Profile().RandomEncounters);
}

TEST_F(AccountsTest, AnUnknownTokenAndAStaleKeyAreTurnedAway) {
    const std::string firstKey = player->TakeLast<PlayerResponse>().Player->SessionKey;
    // Connecting with the current key carries the session on, and the key stays the same.
    Connect(firstKey);
    EXPECT_EQ(player->TakeLast<PlayerResponse>().Player->SessionKey, firstKey);

    // Connecting without a key begins a new session. From then on the first key is out of date,
    // and using it ends in an error and a closed connection.
    Connect();
    Connect(firstKey);
    EXPECT_EQ(player->TakeLast<ErrorResponse>().Exception, NetworkException::SessionOutdated);
    EXPECT_FALSE(player->IsConnected());

    token = "guess";
    Connect();
    EXPECT_EQ(player->TakeLast<ErrorResponse>().Exception, NetworkException::InvalidCredentials);
    EXPECT_TRUE(player->Responses.empty());
}

TEST_F(AccountsTest, ALinkedProviderLeadsBackToTheAccountAndNoSecretIsSaved) {
    const std::string sessionKey = player->TakeLast<PlayerResponse>().Player->SessionKey;
    Do(SocialBindRequest{SocialAuthType::Facebook, "my-credential"});
    // None of the three may stand in the save as plain text: the token, the session key and the
    // provider's credential.
    for (const std::string& secret : {token, sessionKey, std::string("my-credential")}) {
        EXPECT_THAT(ReadFile(SaveFile()), Not(HasSubstr(secret)));
    }

    // The answer begins with a three-digit status and one character after it; the rest is the
    // token.
    token = HttpGet("auth/facebook", "my-credential").substr(4);
    Connect();
    EXPECT_EQ(player->TakeLast<PlayerResponse>().Player->Id, id);

    // The same credential at another provider leads to a different account, so a link counts for
    // its own provider only.
    token = HttpGet("auth/google-play", "my-credential").substr(4);
    Connect();
    EXPECT_NE(player->TakeLast<PlayerResponse>().Player->Id, id);

    EXPECT_THAT(HttpGet("auth/facebook"), StartsWith("401"));
    EXPECT_THAT(HttpGet("elsewhere"), StartsWith("404"));
}

TEST_F(AccountsTest, ADamagedSaveIsReportedAndSetAside) {
    // Cutting the file at 300 bytes leaves JSON that breaks off midway, like a write that was
    // never finished.
    const std::string half = ReadFile(SaveFile()).substr(0, 300);
    ReplaceFile(SaveFile(), half);

    StartServer();

    EXPECT_THAT(TakeProblems(), ElementsAre(HasSubstr(id.ToString())));
    EXPECT_TRUE(server->Players().empty());
    // The damaged file is kept under a new name with its content unchanged, so nothing of it is
    // lost.
    EXPECT_EQ(ReadFile(SaveFile().string() + ".damaged-1"), half);
}

TEST_F(AccountsTest, AMalformedMessageEndsThatConnectionOnly) {
    support::RemotePlayer other(*this, server->Port(), server->CreateAccount());

    other.SendBytes({0x93, 0xc1, 0xff});
    Do(PingRequest{Timestamp::FromSystemTime(Clock.UtcNow())});

    EXPECT_FALSE(other.IsConnected());
    // The ping carries the time of sending and is answered one frame later, which gives exactly
    // FrameLength. It also shows that the good connection still works.
    EXPECT_EQ(player->TakeLast<PingResponse>().Latency, FrameLength);
}

TEST_F(AccountsTest, TheResetStartsOverButKeepsTheAccount) {
    const Amounts start = Profile().resources;
    WinFirstQuest();

    Do(CheatsResetLandRequest{});
    EXPECT_EQ(player->TakeLast<LandResponse>().Id, id);
    // A new connection brings a full profile, so the starting resources are read from what the
    // server sends and not from an older copy.
    Connect();

    EXPECT_EQ(player->TakeLast<PlayerResponse>().Player->resources, start);
    EXPECT_EQ(Profile().Quests[0].QuestId, "q_scouts");
}

} // namespace
} // namespace localserver

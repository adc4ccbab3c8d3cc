/*
 * Follows guild membership from application to departure, first with a guild that the server
 * already has and then between two connected players. Restarts in both tests show that joining and
 * disbanding are saved, since guild information arrives on connecting without being asked for.
 */
#include "tests/localserver/ServerTest.h"

namespace localserver {
namespace {

using GuildsTest = ServerTest;

TEST_F(GuildsTest, TheNeighboursGuildTakesAnApplicantAtOnceAndKeepsThem) {
    Do(GuildSearchRequest{1, "KETTLE"});
    Do(GuildInviteRequest{player->TakeLast<GuildSearchResponse>().Guilds[0]->Id});
    EXPECT_TRUE(player->TakeLast<GuildInviteResponse>().Result);
    EXPECT_EQ(player->Take<ChatResponse>().size(), 1);

    StartServer();
    Connect();
    const auto guild = player->TakeLast<GuildInfoResponse>().GuildInfo;
    EXPECT_EQ(player->TakeLast<PlayerResponse>().Player->GuildId, guild->Id);

    ExpectRefused(GuildDisbandRequest{guild->Id});
    // Another member's id is refused here, as the player does not run this guild. Passing the
    // guild's id means leaving it oneself.
    ExpectRefused(GuildLeaveRequest{guild->Members[0].Id});
    Do(GuildLeaveRequest{guild->Id});
    EXPECT_FALSE(player->TakeLast<GuildInfoResponse>().GuildInfo);
}

TEST_F(GuildsTest, TwoPlayersMeetChatAndPart) {
    ExpectRefused(GuildCreateRequest{"kettle club", ""}, NetworkException::GuildAlreadyExist);
    ExpectRefused(GuildCreateRequest{"", "No name"});
    ExpectRefused(ChatRequest{ChatType::Guild, "Anybody?"});
    Do(GuildCreateRequest{"Lamplighters", ""});
    const Guid guildId = player->TakeLast<GuildInfoResponse>().GuildInfo->Id;

    support::RemotePlayer other(*this, server->Port(), server->CreateAccount());
    // The newest account is last in the list.
    const Guid otherId = server->Players().back();
    ExpectRefused(GuildInviteAcceptRequest{otherId});
    // Unlike the neighbours' guild, a player's guild keeps the application pending until it is
    // accepted or revoked. After the revocation there is nothing to accept, so the other player
    // has to apply again.
    other.Send(GuildInviteRequest{guildId});
    EXPECT_EQ(player->TakeLast<KnownPlayersResponse>().PlayerSummaries[0]->Id, otherId);
    Do(GuildInviteRevokeRequest{guildId, otherId});
    EXPECT_TRUE(player->TakeLast<GuildInfoResponse>().GuildInfo->PendingInvites.empty());
    ExpectRefused(GuildInviteAcceptRequest{otherId});

    other.Send(GuildInviteRequest{guildId});
    Do(GuildInviteAcceptRequest{otherId});

    other.Send(ChatRequest{ChatType::Guild, "Hello"});
    EXPECT_EQ(player->TakeLast<ChatResponse>().Sender, otherId);

    // Sent by the founder with a member's id, this removes that member, who is told by a guild
    // reply without a guild.
    Do(GuildLeaveRequest{otherId});
    EXPECT_FALSE(other.TakeLast<GuildInfoResponse>().GuildInfo);

    Do(GuildDisbandRequest{guildId});
    StartServer();
    Connect();
    EXPECT_FALSE(player->TakeLast<GuildInfoResponse>().GuildInfo);
}

} // namespace
} // namespace localserver

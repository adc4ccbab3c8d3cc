/*
 * Follows guilds through their whole life on screen: founding, applying, accepting, expelling,
 * disbanding and searching. Most steps go through the local server, with further accounts as the
 * other side, and Answer lets each reply arrive before the next check. Where a test needs a state
 * the conversation would not give, such as lists left out or a leader replaced, it pushes a
 * response to the client itself. The tests then read the screen by object paths and compare it
 * with the client's state or the server's profiles.
 */
#include "client/core/state/GameController.h"
#include "client/screens/guilds/GuildLists.h"
#include "engine/localization/Localization.h"
#include "engine/ui/layout/Box.h"
#include "localserver/LocalServer.h"
#include "tests/screens/ScreensTest.h"
#include "tests/support/RemotePlayer.h"

#include <fmt/core.h>

#include <deque>

namespace client {
namespace {

using namespace testing;

class GuildsTest : public ScreensTest {
protected:
    // Creates an account and connects it to the local server. The reference stays good while more
    // players are added, and the fixture owns the player until the test ends.
    support::RemotePlayer& NewPlayer() {
        return others.emplace_back(*this, server.Local().Port(), server.Local().CreateAccount());
    }

    std::string NameOf(const support::RemotePlayer& player) const {
        const auto index = &player - &others.front();
        return server.Local().Profile(server.Local().Players().at(index + 1)).name;
    }

    // The texts come in the order in which FindAll returns the objects, so a test can compare
    // whole lists of rows with ElementsAre. A path that matches nothing gives an empty list.
    std::vector<std::string> Texts(std::string_view path) const {
        std::vector<std::string> texts;
        for (const auto* object : FindAll(path)) texts.push_back(TextOf(*object));
        return texts;
    }

    /// From the land, through the guild screen.
    void FoundLamplighters() {
        Start();
        Tap("GuildsButton");
        Tap("GuildCreateButton");
        Tap("GuildCreateInterface/GuildName");
        Type("Lamplighters");
        Tap("GuildCreateInterface/GuildCreateButton");
        Answer();
    }

    // A deque, because adding at its end leaves references to the earlier elements valid, and the
    // tests hold on to those that NewPlayer returned.
    std::deque<support::RemotePlayer> others;
};

TEST_F(GuildsTest, APlayerFoundsAGuildAndAnotherAppliesIsAcceptedChatsAndIsExpelled) {
    Start();
    Tap("GuildsButton");
    Step();
    EXPECT_TRUE(IsShown("GuildCreateButton"));
    EXPECT_TRUE(IsShown("GuildJoinButton"));
    EXPECT_FALSE(IsShown("GuildLeaveButton"));
    EXPECT_FALSE(IsShown("GuildDisbandButton"));
    EXPECT_FALSE(IsShown("MembersTab"));
    EXPECT_EQ(TextOf("GuildName"), "No guild yet");
    ExpectNoBareParchment("GuildInfoInterface", {"NoGuildHint", "GuildCreateButton"});
    SavePictures("guild-none");

    Tap("GuildCreateButton");
    Tap("GuildCreateInterface/GuildName");
    Type("Lamplighters");
    Tap("GuildCreateInterface/GuildDesc");
    Type("We keep the lamps lit on the long road.");
    SavePictures("guild-create");
    // The path has to name the window, as the guild screen that opened it has a GuildCreateButton
    // too.
    Tap("GuildCreateInterface/GuildCreateButton");
    // The window closes on the tap, before the server has replied; the new name and the leader are
    // checked after Answer.
    EXPECT_FALSE(IsShown("GuildCreateInterface"));
    Answer();
    EXPECT_EQ(TextOf("GuildName"), "Lamplighters");
    EXPECT_EQ(TextOf("GuildLeader/Value"), server.Profile().name);
    EXPECT_EQ(TextOf("MembersTab"), "Members: 1");
    EXPECT_TRUE(IsShown("GuildDisbandButton"));
    EXPECT_FALSE(IsShown("GuildCreateButton"));

    auto& other = NewPlayer();
    // Sent by someone outside the guild, this request is an application: it shows up in the
    // leader's tab of requests and makes nobody a member until it is accepted.
    other.Send(GuildInviteRequest{Game().GuildInfo()->Id});
    Answer();
    EXPECT_EQ(TextOf("PendingTab"), "Requests: 1");
    Tap("PendingTab");
    EXPECT_THAT(Texts("GuildPendingInvitesListAdapter/Name"), ElementsAre(NameOf(other)));
    Tap("AcceptInviteButton");
    Answer();
    EXPECT_EQ(TextOf("MembersTab"), "Members: 2");
    Tap("MembersTab");
    EXPECT_THAT(Texts("GuildMembersListAdapter/Name"), ElementsAre(server.Profile().name, NameOf(other)));
    // Two members but one button: the leader's own row offers no way to expel oneself. That also
    // makes the plain path for the tap further down unambiguous.
    EXPECT_THAT(FindAll("GuildMembersListAdapter/KickButton"), SizeIs(1));
    SavePictures("guild-members");

    other.Send(ChatRequest{ChatType::Guild, "Thanks for having me"});
    Answer();
    Screens().OpenChatInterface();
    Step(2);
    EXPECT_EQ(TextOf("ChatViewAdapter/Sender"), NameOf(other));
    UIManager().CloseModal();

    Tap("KickButton");
    Answer();
    EXPECT_EQ(TextOf("MembersTab"), "Members: 1");
    // The expelled player is told as well: the last guild info they received holds no guild.
    EXPECT_FALSE(other.TakeLast<GuildInfoResponse>().GuildInfo);
}

TEST_F(GuildsTest, AGuildThatEndsWhileItsMembersAreShownTakesTheScreenBackToItsFirstPage) {
    FoundLamplighters();
    Tap("MembersTab");
    EXPECT_TRUE(IsShown("GuildMembersListAdapter"));

    // Disbanding happens while the list of members is open. That list has nothing left to show, so
    // the screen must leave it and offer to create a guild again.
    Tap("GuildDisbandButton");
    Answer();
    EXPECT_FALSE(Game().GuildInfo());
    EXPECT_FALSE(IsShown("GuildMembersListAdapter"));
    EXPECT_TRUE(IsShown("GuildCreateButton"));
}

TEST_F(GuildsTest, ALeaderWhoIsNoLongerOneKeepsThePageOfRequestsWithoutTheirRows) {
    FoundLamplighters();
    auto& other = NewPlayer();
    other.Send(GuildInviteRequest{Game().GuildInfo()->Id});
    Answer();
    Tap("PendingTab");
    ASSERT_THAT(FindAll("AcceptInviteButton"), SizeIs(1));

    // Someone else leads now: the requests may no longer be seen, and the screen stays on their page.
    const GuildInfo& guild = *Game().GuildInfo();
    const GuildInfo::GuildMemberInfo self{server.PlayerId(), GuildInfo::GuildMemberRole::Member};
    const GuildInfo::GuildMemberInfo leader{Guid::NewGuid(), GuildInfo::GuildMemberRole::Leader};
    // Id, name and requests are taken over from the current guild, and just the members change.
    // The request is thus still in the data, and its row must vanish because the player's role no
    // longer allows seeing it.
    server.Push(GuildInfoResponse{MakeRef<GuildInfo>(
        {.Id = guild.Id, .Name = guild.Name, .Members = {self, leader}, .PendingInvites = guild.PendingInvites})});
    EXPECT_FALSE(IsShown("PendingTab"));
    EXPECT_TRUE(IsShown("GuildPendingInvitesListAdapter"));
    EXPECT_THAT(FindAll("GuildPendingInvitesListAdapter/Name"), IsEmpty());
    // The description belongs to the first page; its absence shows that the screen did not go back
    // there, unlike when the guild ends.
    EXPECT_FALSE(IsShown("GuildDesc"));
    EXPECT_TRUE(IsShown("GuildLeaveButton"));
}

TEST_F(GuildsTest, WithoutAGuildTheNameSaysSoInTheSelectedLanguage) {
    Start();
    Tap("GuildsButton");
    Step();
    EXPECT_EQ(TextOf("GuildName"), "No guild yet");
    ASSERT_TRUE(Localization::Current().SelectLocale("ru"));
    Step();
    EXPECT_EQ(TextOf("GuildName"), "Пока без гильдии");

    // Pushed while Russian is selected, then the language changes again: a real guild name is no
    // translated text and must survive the switch, where the placeholder above had to follow it.
    server.Push(GuildInfoResponse{MakeRef<GuildInfo>({.Id = Guid::NewGuid(), .Name = "Lamplighters"})});
    ASSERT_TRUE(Localization::Current().SelectLocale("en"));
    Step();
    EXPECT_EQ(TextOf("GuildName"), "Lamplighters");
}

TEST_F(GuildsTest, AGuildSentWithoutItsMemberOrRequestListsStillOpensAndFills) {
    Start();
    const Guid guild = Guid::NewGuid();
    // Here nullopt means that the list was not sent at all, which differs from an empty list. The
    // screen has to treat both as no entries.
    server.Push(GuildInfoResponse{MakeRef<GuildInfo>(
        {.Id = guild, .Name = "Lamplighters", .Members = std::nullopt, .PendingInvites = std::nullopt})});
    Tap("GuildsButton");
    Step();
    EXPECT_EQ(TextOf("GuildName"), "Lamplighters");
    EXPECT_EQ(TextOf("GuildLeader/Value"), "");
    EXPECT_EQ(TextOf("MembersTab"), "Members: 0");
    EXPECT_FALSE(IsShown("PendingTab"));
    EXPECT_FALSE(IsShown("GuildDisbandButton"));
    // With no members listed the player cannot be found among them, so neither disbanding nor
    // leaving is offered.
    EXPECT_FALSE(IsShown("GuildLeaveButton"));

    // The player leads it now, and the requests are still left out.
    const GuildInfo::GuildMemberInfo self{server.PlayerId(), GuildInfo::GuildMemberRole::Leader};
    server.Push(GuildInfoResponse{
        MakeRef<GuildInfo>({.Id = guild, .Name = "Lamplighters", .Members = {self}, .PendingInvites = std::nullopt})});
    EXPECT_EQ(TextOf("GuildLeader/Value"), server.Profile().name);
    // A leader gets the tab even when the requests were left out, and it counts them as 0.
    EXPECT_EQ(TextOf("PendingTab"), "Requests: 0");
    EXPECT_TRUE(IsShown("GuildDisbandButton"));
    Tap("PendingTab");
    EXPECT_THAT(FindAll("GuildPendingInvitesListAdapter/Name"), IsEmpty());
    Tap("MembersTab");
    EXPECT_THAT(Texts("GuildMembersListAdapter/Role"), ElementsAre("Leader"));
    EXPECT_THAT(TakeProblems(), IsEmpty());
}

TEST_F(GuildsTest, RolesAreShownByTheirOwnNamesInEveryLanguage) {
    FoundLamplighters();
    auto& other = NewPlayer();
    other.Send(GuildInviteRequest{Game().GuildInfo()->Id});
    Answer();
    Tap("PendingTab");
    Tap("AcceptInviteButton");
    Answer();

    ASSERT_TRUE(Localization::Current().SelectLocale("ru"));
    Tap("MembersTab");
    // Russian is selected, yet the roles still read "Leader" and "Member": they are shown by the
    // names of the roles and are not translated.
    EXPECT_THAT(Texts("GuildMembersListAdapter/Role"), ElementsAre("Leader", "Member"));
}

TEST_F(GuildsTest, TheSearchPagesThroughTheGuildsAndAnApplicationAwaitsItsAnswer) {
    Start();
    // Twelve guilds at ten a page make one full page and a second of two. Each gets a founder of
    // its own, and the padding to two digits keeps order by name and order of founding alike, so
    // 11 and 12 end up on the second page either way.
    for (int i = 1; i <= 12; ++i) NewPlayer().Send(GuildCreateRequest{fmt::format("Lamp {:02}", i), ""});
    Tap("GuildsButton");
    Tap("GuildJoinButton");
    Tap("SearchText");
    Type("Lamp");
    // Pausing the server holds the reply back, which makes the time between question and answer
    // visible: paging is off, while a new search may still be sent.
    server.IsPaused = true;
    Tap("SearchButton");
    EXPECT_FALSE(IsInteractable("NextButton"));
    EXPECT_FALSE(IsInteractable("PrevButton"));
    EXPECT_TRUE(IsInteractable("SearchButton"));
    server.IsPaused = false;
    Answer();

    // Count is asked of the adapter because not every guild it holds must have a row on show; for
    // the same reason the numbers below are checked just for the first three.
    EXPECT_EQ(Get("GuildListAdapter").Require<GuildListAdapter>().Count(), 10);
    EXPECT_THAT(Texts("GuildListAdapter/Number"), IsSupersetOf({"1", "2", "3"}));
    EXPECT_FALSE(IsInteractable("PrevButton"));
    Tap("NextButton");
    Answer();
    EXPECT_EQ(TextOf("Page"), "2");
    EXPECT_THAT(Texts("GuildListAdapter/Title"), ElementsAre("Lamp 11", "Lamp 12"));
    // Numbers run on across the pages: the second page begins at 10 + 1 = 11.
    EXPECT_THAT(Texts("GuildListAdapter/Number"), ElementsAre("11", "12"));
    EXPECT_FALSE(IsInteractable("NextButton"));
    SavePictures("guild-join");

    // Index 1 is the button of "Lamp 12". After the answer its row shows the waiting label in
    // place of the button, so one button is left, that of "Lamp 11".
    Tap(*FindAll("GuildListAdapter/JoinButton")[1]);
    Answer();
    EXPECT_THAT(Texts("GuildListAdapter/PendingApproval"), ElementsAre("Waiting for an answer"));
    EXPECT_THAT(FindAll("GuildListAdapter/JoinButton"), SizeIs(1));

    // A search that finds nothing leaves the guilds on show as they were.
    Tap("SearchText");
    Type("zzz");
    Tap("SearchButton");
    Answer();
    EXPECT_EQ(TextOf("Page"), "1");
    EXPECT_THAT(Texts("GuildListAdapter/Title"), ElementsAre("Lamp 11", "Lamp 12"));
    EXPECT_FALSE(IsInteractable("NextButton"));
}

TEST_F(GuildsTest, AGuildWithoutItsListOfApplicantsCanBeJoinedInARowThatShowedAnApplicationBefore) {
    Start();
    Tap("GuildsButton");
    Tap("GuildJoinButton");
    Answer();
    // The player's own id among the pending invites is what marks this guild as applied for.
    const auto applied =
        MakeRef<GuildInfo>({.Id = Guid::NewGuid(), .Name = "Lamp", .PendingInvites = {server.PlayerId()}});
    server.Push(GuildSearchResponse{.CurrentPage = 1, .Guilds = {applied}});
    Step(2);
    ASSERT_THAT(Texts("GuildListAdapter/PendingApproval"), ElementsAre("Waiting for an answer"));

    // The same row shows the next guild, whose record comes with no list at all; a nil beside it is no guild.
    const auto open = MakeRef<GuildInfo>({.Id = Guid::NewGuid(), .Name = "Forge", .PendingInvites = std::nullopt});
    // Two entries but one row: the null must be skipped without leaving a gap or a row without a
    // title.
    server.Push(GuildSearchResponse{.CurrentPage = 1, .Guilds = {nullptr, open}});
    Step(2);
    EXPECT_THAT(Texts("GuildListAdapter/Title"), ElementsAre("Forge"));
    EXPECT_THAT(FindAll("GuildListAdapter/PendingApproval"), IsEmpty());
    ASSERT_THAT(FindAll("GuildListAdapter/JoinButton"), SizeIs(1));
    EXPECT_TRUE(IsInteractable("GuildListAdapter/JoinButton"));
    EXPECT_THAT(TakeProblems(), IsEmpty());

    // Clears what the server recorded so far, so the list below holds the request from this tap
    // alone. Its id must be that of "Forge" and not of the guild the row showed before.
    server.ForgetRequests();
    Tap("GuildListAdapter/JoinButton");
    EXPECT_THAT(server.Received<GuildInviteRequest>(), ElementsAre(Field(&GuildInviteRequest::GuildId, open->Id)));
}

TEST_F(GuildsTest, AnApplicationAcceptedAtOnceLeavesTheSearchOpenOverTheNewGuild) {
    Start();
    Tap("GuildsButton");
    Tap("GuildJoinButton");
    Answer();
    // No search text is typed: opening the window already lists one guild. The local server takes
    // the application at once, so a single Answer is enough to make the player a member.
    ASSERT_THAT(FindAll("GuildListAdapter/JoinButton"), SizeIs(1));

    Tap("GuildListAdapter/JoinButton");
    Answer();
    ASSERT_TRUE(Game().GuildInfo());
    // Getting into a guild does not close the search; the player does that, and finds the guild
    // screen below already showing the new guild.
    EXPECT_TRUE(IsShown("GuildJoinInterface"));
    Tap("GuildJoinInterface/CloseButton");
    Step();
    EXPECT_FALSE(IsShown("GuildJoinInterface"));
    EXPECT_EQ(TextOf("GuildName"), Game().GuildInfo()->Name.Text());
    EXPECT_TRUE(IsShown("GuildLeaveButton"));
    EXPECT_FALSE(IsShown("GuildJoinButton"));
}

TEST_F(GuildsTest, GuildNamesFromOtherPlayersAreShownAsPlainTextWithinTheirRows) {
    Start();
    Tap("GuildsButton");
    Tap("GuildJoinButton");
    Tap("SearchText");
    Type("Lamp");
    Tap("SearchButton");
    Answer();

    const std::string hostile[] = {"<b>bold</b> <color=red>red</color>", "{0} {name, plural, one {#}}",
                                   "bad \xff\xfe bytes \xc3", std::string(10'000, 'W')};
    auto guilds = List<EVCommon::Ref<GuildInfo>>::Empty();
    for (const auto& name : hostile) guilds.push_back(MakeRef<GuildInfo>({.Id = Guid::NewGuid(), .Name = name}));
    server.Push(GuildSearchResponse{.CurrentPage = 1, .HasMore = false, .Guilds = guilds});
    Step(2);

    const auto titles = FindAll("GuildListAdapter/Title");
    // All four titles must be found at once, even though one of them is ten thousand letters long.
    ASSERT_THAT(titles, SizeIs(4));
    EXPECT_EQ(TextOf(*titles[0]), hostile[0]);
    EXPECT_EQ(TextOf(*titles[1]), hostile[1]);
    const Rect list = Get("GuildListAdapter").Require<ui::Box>().ScreenRect();
    for (const auto* title : titles) {
        const Rect text = title->Require<ui::Box>().ScreenRect();
        EXPECT_GE(text.Min.x, list.Min.x);
        EXPECT_LE(text.Max.x, list.Max.x);
    }
    // The button shares its row with the title, so a title that takes too much width could push it
    // past the right edge of the list, where it could not be tapped.
    for (const auto* button : FindAll("GuildListAdapter/JoinButton")) {
        EXPECT_LE(button->Require<ui::Box>().ScreenRect().Max.x, list.Max.x);
    }
    SavePictures("guild-join-hostile");
}

} // namespace
} // namespace client

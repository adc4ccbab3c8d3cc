/*
 * Drives the chat screen from both ends: the player types into it, while a second account talks
 * through the same local server or the test pushes responses straight to the client. The tests
 * compare the rows, the sender names, the unread count and the requests the server received. A
 * conversation begins with StartInAGuild, which sets up the guild and its second member; tests
 * about names and odd text start bare and push messages from made-up ids.
 */
#include "client/core/network/INetworkManager.h"
#include "client/core/services/ChatStorage.h"
#include "client/core/state/GameController.h"
#include "engine/ui/layout/Box.h"
#include "localserver/LocalServer.h"
#include "tests/screens/ScreensTest.h"
#include "tests/support/RemotePlayer.h"

#include <optional>

namespace client {
namespace {

using namespace testing;

class ChatTest : public ScreensTest {
protected:
    /// The player leads a guild, and a second player on the server has joined it.
    void StartInAGuild() {
        Start();
        Resolve<INetworkManager>().SendRequest(GuildCreateRequest{"Lamplighters", "We keep the lamps lit."});
        Answer();
        // The client learns the guild's id from the answer to the create request, so this read has
        // to come after the Answer above.
        const Guid guild = Game().GuildInfo()->Id;

        other.emplace(*this, server.Local().Port(), server.Local().CreateAccount());
        // The account was created on the line before, so it is the last in the server's list. Its
        // id is needed to accept the application and later to look up the sender's name.
        otherId = server.Local().Players().back();
        other->Send(GuildInviteRequest{guild});
        Answer();
        Resolve<INetworkManager>().SendRequest(GuildInviteAcceptRequest{otherId});
        Answer();
    }

    // Needs StartInAGuild first: until then other is an empty optional and must not be
    // dereferenced.
    void OtherSays(const std::string& line) {
        other->Send(ChatRequest{ChatType::Guild, line});
        Answer();
    }

    std::vector<std::string> Lines() const {
        std::vector<std::string> lines;
        for (const auto* row : FindAll("ChatViewAdapter/Message")) lines.push_back(TextOf(*row));
        return lines;
    }

    ChatStorage& Storage() const { return Resolve<ChatStorage>(); }

    // Optional because the connection needs the second account, which is created in StartInAGuild
    // and not with the fixture.
    std::optional<support::RemotePlayer> other;
    Guid otherId;
};

TEST_F(ChatTest, GuildmatesTalkAndWhatIsSaidWhileTheScreenIsOpenIsRead) {
    StartInAGuild();
    Screens().OpenChatInterface();
    Step();
    EXPECT_EQ(TextOf("ChatTypeDropdown"), "Guild");

    Tap("ChatInput");
    Type("Evening, all");
    Tap("SendButton");
    // No Answer has run yet, so the field goes back to its placeholder on sending and does not
    // wait for the server.
    EXPECT_EQ(TextOf("ChatInput"), "Say something to your guild…");
    EXPECT_THAT(server.Received<ChatRequest>(), ElementsAre(FieldsAre(ChatType::Guild, "Evening, all")));

    Answer();
    EXPECT_EQ(other->TakeLast<ChatResponse>().Sender, server.PlayerId());
    OtherSays("Lamps are lit");
    Tap("ChatInput");
    Type("Good");
    // Enter has to send the line just as the button did.
    Press(engine::Key::Enter);
    Answer();

    EXPECT_THAT(Lines(), ElementsAre("Evening, all", "Lamps are lit", "Good"));
    EXPECT_THAT(FindAll("ChatViewAdapter/Sender"), SizeIs(3));
    // Index 1 is the second line, "Lamps are lit", the one the guildmate wrote.
    EXPECT_EQ(TextOf(*FindAll("ChatViewAdapter/Sender")[1]), server.Local().Profile(otherId).name);
    EXPECT_EQ(Storage().UnreadMessagesCount(), 0);
    SavePictures("chat");
}

TEST_F(ChatTest, LinesThatCameWhileItWasClosedAreShownAndReadOnOpening) {
    StartInAGuild();
    Screens().OpenChatInterface();
    Step();
    UIManager().CloseAllModals();

    std::vector<int> counts;
    // The callback writes to counts by reference; counts is declared first and so outlives watch.
    const Subscription watch =
        Storage().UnreadMessagesCountChanged.Subscribe([&](int count) { counts.push_back(count); });
    for (const char* line : {"one", "two", "three", "four", "five"}) OtherSays(line);
    EXPECT_EQ(Storage().UnreadMessagesCount(), 5);

    Screens().OpenChatInterface();
    Step(2);
    EXPECT_THAT(Lines(), ElementsAre("one", "two", "three", "four", "five"));
    OtherSays("six");
    // Five lines on the closed screen count 1 to 5, and opening it sets 0. "six" arrives while the
    // screen is open, so it is counted as 1 and read at once, which gives the last 0.
    EXPECT_THAT(counts, ElementsAre(1, 2, 3, 4, 5, 0, 1, 0));
    EXPECT_EQ(Lines().back(), "six");
}

TEST_F(ChatTest, AnEmptyLineIsNotSentButSpacesAre) {
    StartInAGuild();
    Screens().OpenChatInterface();
    Step();

    Tap("SendButton");
    Tap("ChatInput");
    Press(engine::Key::Enter);
    EXPECT_THAT(server.Received<ChatRequest>(), IsEmpty());

    // Spaces are text like any other: the three go out untrimmed, and the list holds this one
    // request because the two empty tries above sent none.
    Type("   ");
    Tap("SendButton");
    EXPECT_THAT(server.Received<ChatRequest>(), ElementsAre(FieldsAre(ChatType::Guild, "   ")));
}

TEST_F(ChatTest, TheSenderIsHeadquartersAKnownPlayerOrTheBareId) {
    Start();
    const Guid stranger = Guid::NewGuid();
    const Timestamp now = Game().CurrentServerTime();
    // The system line carries an empty sender id and is shown under the name of headquarters; the
    // next one has an id that no known player matches yet.
    server.Push(ChatResponse{now, ChatType::System, Guid(), "The supply train is late"});
    server.Push(ChatResponse{now, ChatType::Guild, stranger, "Who goes there?"});

    Screens().OpenChatInterface();
    Step(2);
    const auto senders = FindAll("ChatViewAdapter/Sender");
    ASSERT_THAT(senders, SizeIs(2));
    EXPECT_EQ(TextOf(*senders[0]), "Headquarters");
    EXPECT_EQ(TextOf(*senders[1]), stranger.ToString());

    server.Push(KnownPlayersResponse{{MakeRef<PlayerSummary>({stranger, "Wanderer", 3})}});
    server.Push(ChatResponse{now, ChatType::Guild, stranger, "A friend"});
    // Index 1 is still the older row, "Who goes there?", so a name that arrives late must replace
    // the bare id in a row already on show.
    EXPECT_EQ(TextOf(*FindAll("ChatViewAdapter/Sender")[1]), "Wanderer");
}

TEST_F(ChatTest, WhatOtherPlayersWriteIsShownAsPlainTextWithinItsRow) {
    Start();
    const Guid stranger = Guid::NewGuid();
    const Timestamp now = Game().CurrentServerTime();
    // One text each for markup, format placeholders, bytes that are not valid UTF-8, and a word of
    // ten thousand letters with no place to break.
    const std::string hostile[] = {"<b>bold</b> <color=red>red</color>", "{0} {name, plural, one {#}}",
                                   "bad \xff\xfe bytes \xc3", std::string(10'000, 'W')};
    server.Push(KnownPlayersResponse{{MakeRef<PlayerSummary>({stranger, "<i>{0}</i>", 3})}});
    for (const auto& text : hostile) server.Push(ChatResponse{now, ChatType::Guild, stranger, text});

    Screens().OpenChatInterface();
    Step(2);
    ASSERT_FALSE(FindAll("ChatViewAdapter/Message").empty());
    const Object& first = *FindAll("ChatViewAdapter/Message")[0];
    EXPECT_EQ(TextOf(first), hostile[0]);
    EXPECT_EQ(TextOf(*FindAll("ChatViewAdapter/Sender")[0]), "<i>{0}</i>");

    const Rect list = Get("ChatViewAdapter").Require<ui::Box>().ScreenRect();
    for (const auto* row : FindAll("ChatViewAdapter/Message")) {
        const Rect text = row->Require<ui::Box>().ScreenRect();
        // Just the left and right edges are compared, so a long text may make its row taller but
        // not wider than the list.
        EXPECT_GE(text.Min.x, list.Min.x);
        EXPECT_LE(text.Max.x, list.Max.x);
    }
    SavePictures("chat-hostile");
}

} // namespace
} // namespace client

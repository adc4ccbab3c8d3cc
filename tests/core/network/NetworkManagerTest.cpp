/*
 * Runs the client's WebSocket connection against a scripted server in the same process. The server
 * must listen before an attempt, otherwise the attempt fails and the client pauses for about three
 * seconds, which is why many waits stop just short of or just past that time. Stepping the harness
 * also polls the server, so a delivered message is handled before the next statement. Cases
 * compare what subscribers heard, what was logged, and the handshakes and frames that the server
 * received. The last cases check the growing write buffer alone.
 */
#include "client/core/network/NetworkManager.h"

#include "client/core/network/ResizableArrayBufferWriter.h"
#include "engine/scene/World.h"
#include "protocol/Wire.h"
#include "tests/support/HarnessTest.h"
#include "tests/support/ScriptedServer.h"

#include <fmt/core.h>

#include <random>

namespace client {
namespace {

using namespace std::chrono_literals;
using namespace testing;
using WireFrame = ScriptedServer::Frame;
using Opcode = ScriptedServer::Opcode;

// A close frame's payload starts with a two-byte status, high byte first: 03 E8 is 1000, a normal
// closure.
const WireFrame NormalClose{Opcode::Close, true, "\x03\xe8"};

std::string Encode(const IResponse& response) {
    const auto bytes = protocol::SerializeResponse(response);
    return {bytes.begin(), bytes.end()};
}

std::string Encode(const IRequest& request) {
    const auto bytes = protocol::SerializeRequest(request);
    return {bytes.begin(), bytes.end()};
}

// The id comes back as text in heard, so a case can tell which responses arrived and in what
// order.
std::string Numbered(int id) {
    return Encode(EncounterCommandResponse{id});
}

std::string ProfileWithKey(const std::string& sessionKey) {
    return Encode(PlayerResponse{.Player = MakeRef<Player>({.SessionKey = sessionKey})});
}

/// Text that does not compress.
std::string Noise(std::size_t length) {
    // The default seed gives the same text in each run, so frame sizes do not vary.
    std::minstd_rand random;
    std::string text(length, ' ');
    // The range is '!' to 'z', one byte for each letter.
    for (char& letter : text) letter = static_cast<char>('!' + random() % 90);
    return text;
}

class NetworkManagerTest : public support::HarnessTest {
protected:
    NetworkManagerTest() {
        auto& container = World::Current().PersistentScene().GetContainer();
        container.BindMade<NetworkManager>(
            [this](Container&) { return std::make_unique<NetworkManager>(server.Address("ws")); });
        network = &container.Resolve<NetworkManager>();

        // These subscribe before any case does, so heard has its entry even when a case's own
        // subscriber throws.
        watches += network->Connected.Subscribe([this] { heard.emplace_back("connected"); });
        watches += network->Disconnected.Subscribe([this] { heard.emplace_back("disconnected"); });
        watches += network->On<EncounterCommandResponse>().Subscribe(
            [this](const auto& response) { heard.push_back(std::to_string(response.StepId)); });
    }

    bool PollPeer() override { return server.Poll(); }

    // The returned task is the whole connection loop, reconnects included; it is done once the
    // client has disconnected for good.
    Task<> Connect(String token = "token") {
        server.Listen();
        const auto loop = network->Connect(std::move(token));
        Step();
        return loop;
    }

    // Sends a final frame. With Continuation it completes a message whose earlier frame was sent
    // as not final.
    void Deliver(std::string message, Opcode type = Opcode::Binary) {
        server.Send({type, true, std::move(message)});
        Step();
    }

    /// Returns the new connection's handshake.
    std::string Reconnect() {
        server.Drop();
        // This is just past the pause; after 2900 ms the client would still be waiting.
        Wait(3100ms);
        return server.Requests.back();
    }

    ScriptedServer server;
    NetworkManager* network = nullptr;
    std::vector<std::string> heard;
    // Declared after heard and so destroyed before it, because the callbacks write there.
    Subscriptions watches;
};

TEST_F(NetworkManagerTest, EachAttemptSendsTheTokenAndSessionKeyOfThatMoment) {
    // An empty value matches the header with any content, so its negation means that the header is
    // absent altogether.
    const auto sessionKey = [](auto value) { return HasSubstr(fmt::format("vnd.quorvel.sessionKey: {}", value)); };
    Connect("first").Forget();
    EXPECT_THAT(server.Requests.back(), AllOf(HasSubstr("Authorization: Bearer first\r\n"), Not(sessionKey(""))));

    // The second response carries no session key and must leave the one just learnt in place.
    Deliver(ProfileWithKey("key") + Encode(PlayerResponse{}));
    network->Token = "second";
    EXPECT_THAT(Reconnect(), AllOf(HasSubstr("Authorization: Bearer second\r\n"), sessionKey("key\r\n")));

    // An outdated session makes the client forget its key, so the next handshake goes without it.
    Deliver(Encode(ErrorResponse{NetworkException::SessionOutdated}));
    EXPECT_THAT(Reconnect(), Not(sessionKey("")));

    Deliver(ProfileWithKey("key"));
    network->Disconnect();
    server.Drop();
    Connect("").Forget();
    EXPECT_THAT(server.Requests, SizeIs(4));
    // An empty token sends no Authorization header at all, and disconnecting has dropped the
    // session key.
    EXPECT_THAT(server.Requests.back(), Not(AnyOf(HasSubstr("Authorization"), sessionKey(""))));
}

TEST_F(NetworkManagerTest, ASecretWithAControlCharacterNeverGoesIntoAHeader) {
    // A line break inside a value would end its header line and start another one.
    Connect("a\r\nX-Forged: 1").Forget();
    Deliver(ProfileWithKey("b\r\nX-Forged: 2"));
    Reconnect();

    // Both attempts still take place; it is the value that is left out, not the connection.
    EXPECT_THAT(server.Requests, AllOf(SizeIs(2), Each(Not(HasSubstr("Forged")))));
    EXPECT_THAT(LogLines, Each(Not(HasSubstr("Forged"))));
}

TEST_F(NetworkManagerTest, RequestsWaitForTheServerAndLeaveInOrderInFramesOf1024Bytes) {
    const IRequest large = SocialBindRequest{.SessionTicket = Noise(2500)}, small = PingRequest{};
    // There is no connection yet, so the request has to be queued and kept through the failed
    // first attempt.
    network->SendRequest(large);
    network->Connect("token").Forget();
    Wait(1s);
    network->SendRequest(small);
    server.Listen();
    Wait(1900ms);
    // 1 s and 1.9 s make 2.9 s since the failure, so the listening server has not been tried
    // again.
    EXPECT_THAT(heard, ElementsAre("disconnected"));

    Wait(200ms);
    const auto bytes = Encode(large);
    // Only the last frame of a message is marked final, and the small request gets a frame of its
    // own instead of filling up the third.
    EXPECT_THAT(server.Frames, ElementsAre(WireFrame{Opcode::Binary, false, bytes.substr(0, 1024)},
                                           WireFrame{Opcode::Continuation, false, bytes.substr(1024, 1024)},
                                           WireFrame{Opcode::Continuation, true, bytes.substr(2048)},
                                           WireFrame{Opcode::Binary, true, Encode(small)}));
}

TEST_F(NetworkManagerTest, EveryValueOfAMessageIsHandedOnHoweverItArrives) {
    Connect().Forget();
    // The explicit length is needed because the bytes contain zeros, at the first of which a plain
    // literal would end.
    const std::string unassignedKey("\x92\xd2\x00\x00\x7f\x00\x90", 7);
    // The value with the unassigned key and the nil after it are skipped, and reading goes on with
    // the second response.
    Deliver(Numbered(1) + unassignedKey + "\xc0" + Numbered(2));

    const auto large = Encode(ChatResponse{.Message = Noise(20'000)}) + Numbered(3);
    server.Send({Opcode::Binary, false, large.substr(0, 5000)});
    Deliver(large.substr(5000), Opcode::Continuation);

    EXPECT_THAT(heard, ElementsAre("connected", "1", "2", "3"));
}

TEST_F(NetworkManagerTest, ATextMessageIsReadAsBytesAsABinaryOneIs) {
    Connect().Forget();
    // MessagePack is seldom UTF-8: the union key alone starts with D2 00.
    Deliver(Numbered(1) + Numbered(2), Opcode::Text);

    // The message goes on in a second frame, whose length takes eight bytes of its header.
    const auto large = Encode(ChatResponse{.Message = Noise(70'000)}) + Numbered(3);
    server.Send({Opcode::Text, false, large.substr(0, 1000)});
    Deliver(large.substr(1000), Opcode::Continuation);
    // A further message shows that the reader has found the exact end of the long one.
    Deliver(Numbered(4));

    EXPECT_THAT(heard, ElementsAre("connected", "1", "2", "3", "4"));
    EXPECT_TRUE(network->IsConnected());
}

TEST_F(NetworkManagerTest, ACorruptSecondValueEndsTheCycleAfterTheFirst) {
    Connect().Forget();
    // The middle value is an array of three numbers, which is no response. The valid one behind it
    // is not handed on either.
    const auto first = Numbered(1), message = first + "\x93\x01\x02\x03" + Numbered(2);
    Deliver(message);

    // The index counts from 1, and the offset is where the bad value starts, which is the size of
    // the first.
    EXPECT_THAT(LogLines, Contains(fmt::format("Can't deserialize packet with index 2 (offset {}/{})", first.size(),
                                               message.size())));
    EXPECT_FALSE(network->IsConnected());
    network->SendRequest(PingRequest{});
    Wait(2900ms);
    // Nothing at all has left by now: the ping waits for the next connection, and the broken one
    // got no close frame.
    EXPECT_THAT(server.Frames, IsEmpty());

    Wait(200ms);
    EXPECT_THAT(heard, ElementsAre("connected", "1", "disconnected", "connected"));
    EXPECT_THAT(server.Frames, SizeIs(1));
}

TEST_F(NetworkManagerTest, AFailingSubscriberStaysOutOfTheLogAndSpoilsOnlyItsOwnResponse) {
    watches += network->On<EncounterCommandResponse>().Subscribe([](const auto& response) {
        if (response.StepId == 1) throw std::runtime_error("broken");
    });
    watches += network->On<EncounterCommandResponse>().Subscribe([this] { heard.emplace_back("later"); });
    Connect().Forget();
    Deliver(Numbered(1) + Numbered(2));

    // The throw on 1 skips the subscribers after it, so "later" is heard for 2 alone.
    EXPECT_THAT(heard, ElementsAre("connected", "1", "2", "later"));
    EXPECT_THAT(LogLines, Each(Not(HasSubstr("broken"))));
}

TEST_F(NetworkManagerTest, AFailingConnectionSubscriberStillLeavesThePause) {
    const auto fail = [] { throw std::runtime_error("broken"); };
    watches += network->Connected.Subscribe(fail);
    watches += network->Disconnected.Subscribe(fail);
    Connect().Forget();
    Wait(4s);

    // A throwing Connected subscriber ends the connection. The second attempt comes at about 3 s
    // and the third would come at about 6 s, after the wait.
    EXPECT_THAT(heard, ElementsAre("connected", "disconnected", "connected", "disconnected"));
}

TEST_F(NetworkManagerTest, AFailingDisconnectionSubscriberStillLetsTheConnectionClose) {
    watches += network->Disconnected.Subscribe([] { throw std::runtime_error("broken"); });
    const auto loop = Connect();
    network->Disconnect();
    Wait(1s);

    EXPECT_TRUE(loop.IsDone());
    EXPECT_THAT(LogLines, Contains("Trying to correctly close websocket"));
    EXPECT_THAT(server.Frames, ElementsAre(NormalClose));
}

TEST_F(NetworkManagerTest, TheServersCloseDropsAHalfMessageAndIsAnswered) {
    Connect().Forget();
    server.Send({Opcode::Binary, false, Numbered(1)});
    // The server closes with 03 E9, which is 1001, and the client still answers with its own 1000.
    Deliver("\x03\xe9", Opcode::Close);
    EXPECT_THAT(server.Frames, ElementsAre(NormalClose));
    EXPECT_THAT(LogLines, Contains("Receive: close message"));

    Wait(3100ms);
    // The unfinished message held response 1, which is missing here.
    EXPECT_THAT(heard, ElementsAre("connected", "disconnected", "connected"));
}

TEST_F(NetworkManagerTest, DisconnectingFromASubscriberFinishesTheMessageAndThenClosesForGood) {
    watches += network->On<EncounterCommandResponse>().Subscribe([this] {
        // Runs for both values of the message, yet a single close frame and a single
        // "disconnected" follow.
        network->Disconnect();
        network->SendRequest(PingRequest{});
    });
    const auto loop = Connect();
    server.Send({Opcode::Binary, true, Numbered(1) + Numbered(2)});
    // This message arrives after the disconnect and is dropped, whereas 2 shares its message with
    // 1 and is still handed on.
    Deliver(Numbered(3));
    Wait(10s);

    EXPECT_TRUE(loop.IsDone());
    EXPECT_THAT(heard, ElementsAre("connected", "1", "2", "disconnected"));
    EXPECT_THAT(server.Frames, ElementsAre(NormalClose));
}

TEST_F(NetworkManagerTest, DisconnectingDuringThePauseEndsTheLoopQuietly) {
    const auto loop = network->Connect("token");
    Wait(1s);
    network->Disconnect();

    // No step comes between, so the call itself has to end the pause and the loop.
    EXPECT_TRUE(loop.IsDone());
    EXPECT_EQ(LogLines.back(), "WS Disconnected.");
}

TEST_F(NetworkManagerTest, TheApplicationsEndClosesTheConnection) {
    Connect().Forget();
    LogLines.clear();
    StopEngine();
    // The engine no longer steps, so the server is polled by hand until it has read what the
    // client sent while closing.
    while (server.Poll()) {
    }

    EXPECT_THAT(LogLines,
                ElementsAre("NetworkManager disposing", "WS Disconnected.", "Trying to correctly close websocket"));
    EXPECT_THAT(server.Frames, ElementsAre(NormalClose));
}

TEST_F(NetworkManagerTest, LatencyIsCutToWholeMillisecondsAndComesBeforeItsResponse) {
    watches += network->On<PingResponse>().Subscribe([this] { heard.emplace_back("ping"); });
    watches += network->LatencyChanged.Subscribe([this](int latency) { heard.push_back(std::to_string(latency)); });
    Connect().Forget();
    Deliver(Encode(PingResponse{.Latency = 12'900us}));

    // 12,900 microseconds give 12 and not 13, and the latency is raised before the subscribers of
    // the response run.
    EXPECT_THAT(heard, ElementsAre("connected", "12", "ping"));
}

TEST_F(NetworkManagerTest, TrafficIsLoggedAlwaysButNeverWithItsSecrets) {
    Connect("secret bearer").Forget();
    network->SendRequest(SocialBindRequest{.SessionTicket = "secret ticket"});
    Deliver(ProfileWithKey("secret key") + Encode(DeviceLinkUpdatedResponse{"secret token"}));

    EXPECT_THAT(LogLines, IsSupersetOf({StartsWith("[Client]: SocialBindRequest ("), StartsWith("[Server]: got "),
                                        StartsWith("[Server]: PlayerResponse ("),
                                        StartsWith("[Server]: DeviceLinkUpdatedResponse (")}));
    // Token, ticket, session key and link token all contain this word, so one search covers the
    // four.
    EXPECT_THAT(LogLines, Each(Not(HasSubstr("secret"))));
}

TEST(ResizableArrayBufferWriter, AtLeastDoublesAndKeepsWhatWasWritten) {
    EXPECT_EQ(ResizableArrayBufferWriter<char>().GetSpan(1).size(), 256u);
    EXPECT_EQ(ResizableArrayBufferWriter<char>().GetSpan(300).size(), 300u);

    ResizableArrayBufferWriter<char> writer(4096);
    writer.GetSpan()[0] = 'a';
    writer.Advance(4000);
    EXPECT_THROW(writer.Advance(97), std::logic_error);
    // Only 96 bytes are free for a hint of 4096, so the 4096 grow to 8192, and 8192 - 4000 = 4192
    // are left.
    EXPECT_EQ(writer.GetSpan(4096).size(), 4192u);
    EXPECT_EQ(writer.WrittenSpan()[0], 'a');
    // The hint plus the present size does not fit an int, so growing is refused.
    EXPECT_THROW(writer.GetSpan(std::numeric_limits<int>::max()), std::length_error);

    writer.Clear();
    // Clearing zeroes the contents but keeps the capacity.
    EXPECT_EQ(writer.GetSpan()[0], 0);
    EXPECT_EQ(writer.Capacity(), 8192);
}

TEST(ResizableArrayBufferWriter, GivesItsFreeTailAsARangeOfTheArrayAndItsWrittenPartAsAView) {
    ResizableArrayBufferWriter<char> writer(4096);
    writer.GetMemory()[0] = 'a';
    writer.Advance(4000);
    const auto segment = writer.GetSegment(4096);
    EXPECT_EQ(segment.Array.size(), 8192u);
    EXPECT_EQ(segment.Offset, 4000);
    EXPECT_EQ(segment.Count, 4192);
    // A hint of 1 fits the free tail, so nothing is reallocated and both calls point at the same
    // place.
    EXPECT_EQ(segment.View().data(), writer.GetMemory(1).data());
    EXPECT_EQ(writer.WrittenMemory().size(), 4000u);
    EXPECT_EQ(writer.WrittenMemory()[0], 'a');

    // A full buffer grows for a hint of 0, which counts as 1.
    writer.Advance(4192);
    // 4000 + 4192 fill the 8192; doubling to 16384 frees another 8192.
    EXPECT_EQ(writer.GetSegment(0).Count, 8192);
}

} // namespace
} // namespace client

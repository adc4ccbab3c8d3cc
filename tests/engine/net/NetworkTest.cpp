/*
 * Runs the HTTP client and the WebSocket against a scripted server in the same process, and checks
 * addresses, framing, certificates, cancellation and time limits. Operations return tasks that
 * move on only while the network is polled, so most tests start one, let both ends settle and then
 * read the result or the exception. What the server recorded as frames or requests shows what
 * really left the client. The timeout test polls the network alone, leaving the server silent.
 */
#include "engine/net/HttpClient.h"
#include "engine/net/WebSocket.h"
#include "tests/engine/WorldTest.h"
#include "tests/support/ScriptedServer.h"
#include "tests/support/TemporaryFolder.h"

#include <algorithm>
#include <chrono>
#include <thread>

namespace engine {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Frame = ScriptedServer::Frame;
using Opcode = ScriptedServer::Opcode;

// The payload is the close code in network byte order: 0x03E8 is 1000, normal closure.
const Frame NormalClose{Opcode::Close, true, "\x03\xe8"};

class NetworkTest : public WorldTest {
protected:
    NetworkTest() { server.Listen(); }
    // The environment belongs to the whole process, so a certificate trusted here would still
    // count in later tests.
    ~NetworkTest() override { unsetenv("SSL_CERT_FILE"); }

    // Client and server share this thread, so each needs turns for the other to progress. The loop
    // ends once neither has work and no connection is being opened; a task that waits for more
    // data stays pending.
    void Settle() {
        while (network.Poll() || server.Poll() || network.IsConnecting()) {
        }
    }

    template <class T>
    T Finish(const Task<T>& task) {
        Settle();
        return task.Result();
    }

    // OpenSSL reads its trusted certificates from the file this variable names. The tests call it
    // before they open their first secure connection.
    void Trust(const std::string& certificate) {
        setenv("SSL_CERT_FILE", folder.Write("trusted.pem", certificate).c_str(), 1);
    }

    TemporaryFolder folder;
    ScriptedServer server;
    Network network;
    // Calls get both the bytes and this shared pointer, so a pending operation can keep the memory
    // alive after the test lets go of it. Four bytes are few enough to split a message.
    std::shared_ptr<std::vector<std::uint8_t>> buffer = std::make_shared<std::vector<std::uint8_t>>(4, 'x');
};

TEST(Url, ResolvesReferencesAndRefusesWhatIsNoAddress) {
    // A reference replaces everything after the last slash of the base path: with /api/ it is
    // appended, with /api the segment api is lost.
    EXPECT_EQ(Url("https://h/api/").Resolve("auth/create").Text(), "https://h/api/auth/create");
    EXPECT_EQ(Url("https://h/api").Resolve("auth/create").Text(), "https://h/auth/create");
    EXPECT_EQ(Url("http://[::1]:81").Resolve("auth/create").Text(), "http://[::1]:81/auth/create");
    EXPECT_EQ(Url("WSS://h?a=1").Port(), 443);
    EXPECT_EQ(Url("ws://h?a=1").Target(), "/?a=1");

    // Line breaks and spaces would break up the request line, and a host that begins like a
    // numeric address but goes on as a name is refused as well.
    for (const auto* text : {"", "h:80", "ftp://h", "ws://", "ws://h:99999", "ws://127.0.0.1.example.com/",
                             "ws://h/a b", "ws://h/\r\nX: y"}) {
        EXPECT_THROW(Url{text}, std::invalid_argument) << text;
    }
}

TEST(Headers, RefuseControlCharacters) {
    for (const auto* value : {"a\r\nX: y", "a\n", "\ta", "a\x7f"}) {
        EXPECT_THROW(Headers().Add("Authorization", value), std::invalid_argument);
    }
}

TEST_F(NetworkTest, ASocketReadsInPiecesAndAnswersAnyCloseWithNormalClosure) {
    WebSocket socket;
    Finish(socket.Connect(Url(server.Address("ws")), {}));
    // Six bytes into a buffer of four take two reads: four without the end of the message, then
    // two with it.
    server.Send({Opcode::Text, true, "abcdef"});
    // The server closes with 0x03F3, which is 1011, yet the answer expected is 1000, not an echo.
    server.Send({Opcode::Close, true, "\x03\xf3going"});

    EXPECT_FALSE(Finish(socket.Receive(*buffer, buffer)).IsEndOfMessage);
    const auto last = Finish(socket.Receive(*buffer, buffer));
    EXPECT_TRUE(last.IsEndOfMessage);
    EXPECT_EQ(last.Count, 2u);
    EXPECT_TRUE(Finish(socket.Receive(*buffer, buffer)).IsClose);
    EXPECT_THAT(server.Frames, ElementsAre(NormalClose));
}

TEST_F(NetworkTest, ASocketMayBeDestroyedInTheMiddleOfAnything) {
    auto socket = std::make_unique<WebSocket>();
    const auto connecting = socket->Connect(Url(server.Address("ws", "localhost")), {});
    // Assigning a new socket destroys the first in the middle of its opening, and the task must
    // still end, as Cancelled.
    socket = std::make_unique<WebSocket>();
    EXPECT_THROW(Finish(connecting), Cancelled);

    Finish(socket->Connect(Url(server.Address("ws")), {}));
    const auto receiving = socket->Receive(*buffer, buffer);
    const auto sending = socket->Send(*buffer, true, buffer);
    server.Send({Opcode::Binary, true, "late"});
    socket->CloseOutput();
    socket.reset();
    // The receive and the send are still under way when both the socket and the test's hold on the
    // buffer go.
    buffer.reset();

    EXPECT_THROW(Finish(receiving), Cancelled);
    // What was handed over before the destruction still goes out in order, the data first and then
    // the close.
    EXPECT_THAT(server.Frames, ElementsAre(Frame{Opcode::Binary, true, "xxxx"}, NormalClose));
}

TEST_F(NetworkTest, AnUntrustedCertificateIsRefusedBeforeAnyHeaderIsSent) {
    // The returned certificate is not passed to Trust, so the client has no reason to accept it.
    server.UseTls("localhost");
    WebSocket socket;
    HttpClient client(Url(server.Address("https", "localhost")));

    EXPECT_THAT([&] { Finish(socket.Connect(Url(server.Address("wss", "localhost")), {})); },
                ThrowsMessage<NetworkError>(HasSubstr("certificate verify failed")));
    EXPECT_THAT([&] { Finish(client.Get("auth")); },
                ThrowsMessage<NetworkError>(HasSubstr("certificate verify failed")));
    EXPECT_THAT(server.Requests, testing::IsEmpty());
}

TEST_F(NetworkTest, ATrustedCertificateServesOnlyItsOwnHost) {
    Trust(server.UseTls("localhost"));
    WebSocket wrong, right;
    // Same server and same trusted certificate, but it was issued for localhost and this address
    // does not match.
    EXPECT_THROW(Finish(wrong.Connect(Url(server.Address("wss", "127.0.0.1")), {})), NetworkError);

    Finish(right.Connect(Url(server.Address("wss", "localhost")), {}));
    Finish(right.Send(*buffer, false, buffer));
    EXPECT_THAT(server.Frames, ElementsAre(Frame{Opcode::Binary, false, "xxxx"}));
}

TEST_F(NetworkTest, ATrustedCertificateOfAnotherNameIsRefused) {
    // The reverse case: the certificate is trusted, but the name in it is not the host that was
    // asked for.
    Trust(server.UseTls("example.com"));
    WebSocket socket;
    EXPECT_THROW(Finish(socket.Connect(Url(server.Address("wss", "localhost")), {})), NetworkError);
}

TEST_F(NetworkTest, ABodyIsReadInItsCharsetAndATruncatedOneFails) {
    HttpClient client(Url(server.Address("http")));
    const auto whole = client.Get("a");
    Settle();
    // Without a Content-Length the body lasts until the connection closes, so the Drop completes
    // it. The byte E9 is é in ISO-8859-1 and is converted to UTF-8.
    server.SendRaw("HTTP/1.1 201 Created\r\nContent-Type: text/plain; Charset=\"ISO-8859-1\"\r\n\r\ncaf\xe9");
    server.Drop();
    EXPECT_EQ(Finish(whole).Text(), "café");

    const auto truncated = client.Get("b");
    Settle();
    // Nine bytes are promised and four arrive, so here the same Drop means a failure.
    server.SendRaw("HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\nhalf");
    server.Drop();
    EXPECT_THROW(Finish(truncated), NetworkError);
}

TEST_F(NetworkTest, ARequestWithoutAnAnswerEndsAsCancelled) {
    HttpClient client(Url(server.Address("http")));
    const auto request = client.Get("auth");
    Settle();
    // The game's clock is moved on, nobody really waits: after 99 seconds the request is still
    // open, and at 100 it is given up.
    Step(99s);
    EXPECT_FALSE(request.IsDone());

    Step(1s);
    EXPECT_THROW(Finish(request), Cancelled);
}

// Opening would otherwise wait for ever on a server that takes the connection and never answers it, and the client
// would never try again. One limit covers the whole opening, the encryption of a secure one included. The wait runs on
// the socket library's clock: the two openings wait side by side, and the test takes half a minute.
TEST_F(NetworkTest, AServerThatNeverAnswersTheHandshakeIsGivenUpOn) {
    // Trusted so that the secure opening can fail by the timeout alone and not by its certificate.
    Trust(server.UseTls("localhost"));
    WebSocket plain, secure;
    const Task<> openings[] = {plain.Connect(Url(server.Address("ws")), {}),
                               secure.Connect(Url(server.Address("wss", "localhost")), {})};
    // The server is never polled: the connections wait in its queue, unread and unanswered.
    const auto limit = std::chrono::steady_clock::now() + 90s;
    const auto isDone = [&] {
        return std::ranges::all_of(openings, [](const Task<>& opening) { return opening.IsDone(); });
    };
    while (!isDone() && std::chrono::steady_clock::now() < limit) {
        if (!network.Poll()) std::this_thread::sleep_for(20ms);
    }
    for (const Task<>& opening : openings) {
        ASSERT_TRUE(opening.IsDone());
        EXPECT_THAT([&] { opening.Result(); }, ThrowsMessage<NetworkError>(HasSubstr("timeout")));
    }
}

} // namespace
} // namespace engine

// Beast is very slow to compile, so all that uses it is in this one file.

#include "engine/net/Network.h"

#include "engine/base/Failure.h"
#include "engine/net/HttpClient.h"
#include "engine/net/Transport.h"
#include "engine/net/WebSocket.h"
#include "engine/tasks/CompletionSource.h"

#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>
#include <fmt/core.h>

namespace engine {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using detail::ErrorCode;

namespace {

// Bounds one Poll, so that a busy connection cannot hold up the caller.
constexpr int MostHandlersPerPoll = 256;
/// Connecting, securing and upgrading together: a server that takes the connection and then says nothing is given up.
constexpr std::chrono::seconds OpeningTimeout{30};
// How long the closing handshake may take before the transport is closed regardless.
constexpr std::chrono::seconds CloseTimeout{2};
constexpr const char* UserAgent = "Quorvel";

std::exception_ptr Failure(std::string_view action, const ErrorCode& error) {
    return std::make_exception_ptr(NetworkError(fmt::format("{}: {}", action, error.message())));
}

// Setting replaces a field of the same name, so the caller's headers win over the user agent and
// over fields set earlier, and the last of two duplicates stays.
void SetHeaders(http::fields& fields, const Headers& headers) {
    fields.set(http::field::user_agent, UserAgent);
    for (const auto& [name, value] : headers) fields.set(name, value);
}

// One GET on a connection of its own, going through Start, Write, Read and End. Each pending
// callback holds a shared pointer, which keeps the exchange alive after StartHttpGet has dropped
// its own. It must therefore be made by make_shared.
class HttpExchange : public std::enable_shared_from_this<HttpExchange> {
public:
    HttpExchange(detail::NetworkLoop& loop, Url url) : _transport(loop), _url(std::move(url)) {}

    Task<HttpResponse> Start(const Headers& headers, const CancellationToken& token) {
        _request.method(http::verb::get);
        _request.target(_url.Target());
        _request.set(http::field::host, _url.Authority());
        // Asks the server to close after this answer, as the connection is not used again.
        _request.keep_alive(false);
        SetHeaders(_request, headers);

        // Cancellation and End can both try to settle the result, hence the Try forms. The
        // callback takes a plain pointer, as the subscription is a member of the exchange.
        _cancellation = token.OnCancel([this] {
            _transport.Close();
            _result.TrySetCancelled();
        });
        _transport.Open(_url,
                        [self = shared_from_this()](ErrorCode error) { error ? self->End(error) : self->Write(); });
        return _result.AsTask();
    }

private:
    void Write() {
        http::async_write(_transport, _request, [self = shared_from_this()](ErrorCode error, std::size_t) {
            error ? self->End(error) : self->Read();
        });
    }

    void Read() {
        http::async_read(_transport, _buffer, _response,
                         [self = shared_from_this()](ErrorCode error, std::size_t) { self->End(error); });
    }

    // Every path but cancellation settles the result here. An error means that no whole response
    // came; an answer such as 404 is a result, with its status for the caller to judge.
    void End(ErrorCode error) {
        _transport.Close();
        if (error) {
            _result.TrySetFailure(Failure("No answer from " + _url.Authority(), error));
        } else {
            // The number is taken rather than the enumeration, which has no value for unlisted
            // codes.
            _result.TrySetResult(HttpResponse{static_cast<int>(_response.result_int()),
                                              _response[http::field::content_type], std::move(_response.body())});
        }
    }

    detail::Transport _transport;
    Url _url;
    http::request<http::empty_body> _request;
    http::response<http::string_body> _response;
    boost::beast::flat_buffer _buffer;
    CompletionSource<HttpResponse> _result;
    Subscription _cancellation;
};

} // namespace

// The loop is shared because each WebSocket holds it too, and its stream and timers use the loop's
// Io.
Network::Network() : _loop(std::make_shared<detail::NetworkLoop>()) {}

Network::~Network() {
    // Lets a close frame that waits behind another frame go out.
    RunGuarded([this] { Poll(); });
}

// Runs handlers that are ready on the calling thread, without waiting for more. With 300 ready it
// runs 256 and returns true, and the other 44 wait for the next call.
bool Network::Poll() {
    int handled = 0;
    while (handled < MostHandlersPerPoll && _loop->Io.poll_one() > 0) ++handled;
    return handled > 0;
}

bool Network::IsConnecting() const {
    return _loop->ConnectingCount > 0;
}

Task<HttpResponse> detail::StartHttpGet(const Url& url, const Headers& headers, const CancellationToken& token) {
    return std::make_shared<HttpExchange>(*Network::Current().Loop(), url)->Start(headers, token);
}

/// Lives on after its `WebSocket` until the last operation on the stream has ended.
struct WebSocket::Connection : std::enable_shared_from_this<Connection> {
    explicit Connection(detail::NetworkLoop& loop) : Stream(loop), OpeningTimer(loop.Io), CloseTimer(loop.Io) {
        Stream.next_layer().ReadTextAsBinary();
        Stream.binary(true);
        // Each Send goes out as a single frame, not split by the library.
        Stream.auto_fragment(false);

        // Left to itself, Beast would answer a close frame with the status that it has just read.
        Stream.control_callback([this](websocket::frame_type type, boost::beast::string_view) {
            if (type != websocket::frame_type::close) return;
            // Receive's handler sees both a close and a lost connection as an error, and tells
            // them apart by this flag.
            IsCloseReceived = true;
            CloseOutput();
        });
    }

    // Sends the close frame once; in any state but Open it does nothing. CloseSent stops further
    // sends at once, while Receive goes on so that the peer's remaining messages can be read.
    void CloseOutput() {
        if (Current != State::Open) return;

        Current = State::CloseSent;
        CloseTimer.expires_after(CloseTimeout);
        // Ends the wait for a peer that never answers the close. The weak pointer keeps the timer
        // from prolonging the connection's life.
        CloseTimer.async_wait([weak = weak_from_this()](ErrorCode) {
            if (const auto self = weak.lock()) self->Stream.next_layer().Close();
        });
        // This strong pointer lets the handshake finish even after the WebSocket is gone.
        Stream.async_close(websocket::close_code::normal,
                           [self = shared_from_this()](ErrorCode) { self->Current = State::Closed; });
    }

    template <class T>
    void Abort(CompletionSource<T>& operation, std::string_view action, const ErrorCode& error) {
        // State and transport are dealt with before the failure is reported, so whoever learns of
        // it finds the connection Aborted.
        Current = State::Aborted;
        Stream.next_layer().Close();
        operation.TrySetFailure(Failure(action, error));
    }

    /// Closing the transport ends whichever step of the opening is under way.
    void LimitOpening() {
        OpeningTimer.expires_after(OpeningTimeout);
        OpeningTimer.async_wait([weak = weak_from_this()](ErrorCode error) {
            const auto self = weak.lock();
            // An error means that the timer was cancelled. The state is checked as well, because
            // cancelling cannot take back a handler that is already queued.
            if (error || !self || self->Current != State::Connecting) return;
            // Set before closing, so that finish can report a timeout instead of the error that
            // the closing causes.
            self->IsOpeningTooLong = true;
            self->Stream.next_layer().Close();
        });
    }

    // The false leaves out support for compressed messages.
    websocket::stream<detail::Transport, false> Stream;
    asio::steady_timer OpeningTimer;
    asio::steady_timer CloseTimer;
    bool IsOpeningTooLong = false;
    State Current = State::None;
    bool IsCloseReceived = false;
    CompletionSource<> Connecting;
    // Send and Receive put a new source here on each call. One of each may be under way together,
    // but a second of the same kind would replace the source that the first has yet to settle.
    CompletionSource<> Sending;
    CompletionSource<Piece> Receiving;
};

WebSocket::WebSocket() : _loop(Network::Current().Loop()), _connection(std::make_shared<Connection>(*_loop)) {}

// After CloseOutput the transport is left open, so that the close frame can still go out;
// CloseTimer limits that. In other states it is closed at once. Cancelling the sources releases
// whoever still awaits them, and results that arrive later change nothing.
WebSocket::~WebSocket() {
    if (_connection->Current != State::CloseSent) _connection->Stream.next_layer().Close();

    _connection->Connecting.TrySetCancelled();
    _connection->Sending.TrySetCancelled();
    _connection->Receiving.TrySetCancelled();
}

WebSocket::State WebSocket::GetState() const {
    return _connection->Current;
}

// Usable once per object, even after a failure, since the state never returns to None. The
// exception is thrown by the call itself, not through the task.
Task<> WebSocket::Connect(const Url& url, const Headers& headers) {
    if (GetState() != State::None) throw std::logic_error("A WebSocket connects only once");

    _connection->Current = State::Connecting;
    // Runs when the handshake request is built, after this call may have returned, so it holds its
    // own copy of the headers.
    _connection->Stream.set_option(websocket::stream_base::decorator(
        [headers](websocket::request_type& request) { SetHeaders(request, headers); }));

    // The common end of the opening, for a transport that fails and for the handshake's outcome
    // alike.
    const auto finish = [connection = _connection, url](ErrorCode error) {
        connection->OpeningTimer.cancel();
        // Overrides success too: if the time ran out just as the last step succeeded, the
        // transport is already closed.
        if (connection->IsOpeningTooLong) error = boost::beast::error::timeout;
        if (error) return connection->Abort(connection->Connecting, "Cannot connect to " + url.Authority(), error);

        connection->Current = State::Open;
        connection->Connecting.TrySetResult();
    };
    // Started before Open, so that one limit covers every step of the opening.
    _connection->LimitOpening();
    // The plain reference to the stream holds because finish, in the same callback, shares
    // ownership of the connection.
    _connection->Stream.next_layer().Open(url, [&stream = _connection->Stream, url, finish](ErrorCode error) {
        error ? finish(error) : stream.async_handshake(url.Authority(), url.Target(), finish);
    });
    return _connection->Connecting.AsTask();
}

Task<> WebSocket::Send(std::span<const std::uint8_t> frame, bool isEndOfMessage, Keeper keeper) {
    if (GetState() != State::Open) throw NetworkError("Cannot send: the connection is not open");

    _connection->Sending = {};
    // The frame is not copied, so the handler carries the keeper until the write has ended. A
    // failed send leaves the state alone; it is Receive that marks the connection Aborted.
    const auto finish = [connection = _connection, keeper = std::move(keeper)](ErrorCode error, std::size_t) {
        if (error) {
            connection->Sending.TrySetFailure(Failure("Cannot send", error));
        } else {
            connection->Sending.TrySetResult();
        }
    };
    // A message may span several calls: false, false, true sends three frames that form one
    // message.
    _connection->Stream.async_write_some(isEndOfMessage, asio::buffer(frame.data(), frame.size()), finish);
    return _connection->Sending.AsTask();
}

Task<WebSocket::Piece> WebSocket::Receive(std::span<std::uint8_t> region, Keeper keeper) {
    // CloseSent is allowed because the peer may send until its own close frame arrives.
    if (GetState() != State::Open && GetState() != State::CloseSent) {
        throw NetworkError("Cannot receive: the connection is not open");
    }

    _connection->Receiving = {};
    const auto finish = [connection = _connection, keeper = std::move(keeper)](ErrorCode error, std::size_t count) {
        // Checked first, since after a close frame the error is the orderly end: it yields an
        // empty piece marked IsClose, not a failure.
        if (error && connection->IsCloseReceived) {
            connection->Current = State::Closed;
            connection->Receiving.TrySetResult(Piece{.IsEndOfMessage = true, .IsClose = true});
        } else if (error) {
            connection->Abort(connection->Receiving, "The connection was lost", error);
        } else {
            // A 10000-byte message read into a 4096-byte region takes at least three pieces, and
            // the last one has the end flag.
            connection->Receiving.TrySetResult(Piece{count, connection->Stream.is_message_done()});
        }
    };
    _connection->Stream.async_read_some(asio::buffer(region.data(), region.size()), finish);
    return _connection->Receiving.AsTask();
}

void WebSocket::CloseOutput() {
    _connection->CloseOutput();
}

} // namespace engine

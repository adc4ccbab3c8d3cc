/*
 * Serves HTTP and WebSocket clients from one io_context, whose completion handlers run on the
 * thread that calls Poll. An accepted socket becomes a Connection that reads one HTTP request,
 * then either answers it and ends or upgrades to a WebSocket. After an upgrade a read loop and a
 * write queue go on side by side until one of them fails or a close completes. The state holds
 * weak pointers by id, through which Send, Close and Drop reach a connection; an id that is gone
 * is ignored.
 */
#include "localserver/net/Listener.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <map>

namespace localserver {

namespace asio = boost::asio;
namespace http = boost::beast::http;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;

namespace {

constexpr std::size_t LargestMessage = std::size_t{1} << 20;
// Bounds one Poll, so that busy clients cannot hold the caller in its loop for good.
constexpr int MostHandlersPerPoll = 1000;
constexpr std::chrono::seconds CloseTimeout{5};

/// One type for every completion handler, which spares compiling each operation several times.
using Completion = std::function<void(error_code, std::size_t)>;

} // namespace

struct Listener::State {
    Handler& Events;
    // Declared before the acceptor, which is built on it and must be destroyed first.
    asio::io_context Context{1};
    tcp::acceptor Acceptor;
    std::map<ConnectionId, std::weak_ptr<Connection>> Open;
    // Raised before use, so ids begin at 1 and 0 is free to mean no connection.
    ConnectionId LastId = 0;

    State(std::uint16_t port, Handler& handler)
        : Events(handler), Acceptor(Context, {asio::ip::address_v4::loopback(), port}) {}

    void Accept();

    std::shared_ptr<Connection> Find(ConnectionId id) const {
        const auto found = Open.find(id);
        return found == Open.end() ? nullptr : found->second.lock();
    }
};

/// Kept alive by its pending operations.
class Listener::Connection : public std::enable_shared_from_this<Connection> {
public:
    Connection(State& listener, tcp::socket socket)
        : _listener(listener), _id(++listener.LastId), _stream(std::move(socket)) {}

    void Start() { http::async_read(_stream.next_layer(), _buffer, _request, Then(&Connection::OnRequest)); }

    void Send(std::vector<std::uint8_t> message) {
        if (_isClosing) return;

        _outbox.push_back(std::move(message));
        // A longer queue means that a write is in progress, and OnWritten will get to this
        // message. A WebSocket stream allows one write at a time.
        if (_outbox.size() == 1) WriteNext();
    }

    void Close() {
        // With messages still queued the close waits: WriteNext sends it once OnWritten has
        // emptied the queue. A second call does nothing.
        if (!std::exchange(_isClosing, true) && _outbox.empty()) WriteNext();
    }

    void Drop() {
        _isClosing = true;
        error_code ignored;
        _stream.next_layer().close(ignored); // NOLINT(bugprone-unused-return-value): the error is in the argument.
    }

private:
    /// Goes on with `next` after a success; any failure ends the connection.
    Completion Then(void (Connection::*next)()) {
        return [self = shared_from_this(), next](error_code error, std::size_t) {
            if (error) return self->End();
            (*self.*next)();
        };
    }

    void End() {
        Drop();
        // A failed read and a failed write can both arrive here. The erase succeeds once, so
        // OnClosed is called once, and not at all for a plain HTTP request, which is never entered
        // in Open.
        if (_listener.Open.erase(_id) > 0) _listener.Events.OnClosed(_id);
    }

    Handshake ReadHandshake() const {
        return {_request.target(), _request[http::field::authorization], _request["vnd.quorvel.sessionKey"]};
    }

    void OnRequest() {
        if (websocket::is_upgrade(_request)) return Upgrade();

        const bool isGet = _request.method() == http::verb::get;
        HttpAnswer answer = isGet ? _listener.Events.OnGet(ReadHandshake()) : HttpAnswer{.Status = 405};
        _response.result(answer.Status);
        _response.set(http::field::content_type, "text/plain");
        _response.keep_alive(false);
        _response.body() = std::move(answer.Body);
        _response.prepare_payload();
        http::async_write(_stream.next_layer(), _response, Then(&Connection::End));
    }

    void Upgrade() {
        _stream.binary(true);
        _stream.auto_fragment(false);
        _stream.read_message_max(LargestMessage);
        // The limit covers the opening and closing handshakes. There is no idle limit and no ping,
        // so a silent client stays connected.
        _stream.set_option(websocket::stream_base::timeout{CloseTimeout, websocket::stream_base::none(), false});
        _stream.async_accept(_request, [next = Then(&Connection::OnOpened)](error_code error) { next(error, 0); });
    }

    void OnOpened() {
        // Entered first, so that the handler can already send to this id, or close it, from within
        // OnOpened.
        _listener.Open[_id] = weak_from_this();
        _listener.Events.OnOpened(_id, ReadHandshake());
        ReadNext();
    }

    void ReadNext() {
        // The read appends to the buffer, so without this a message would begin with the previous
        // one.
        _buffer.clear();
        _stream.async_read(_buffer, Then(&Connection::OnRead));
    }

    void OnRead() {
        const auto* bytes = static_cast<const std::uint8_t*>(_buffer.data().data());
        if (!_isClosing) _listener.Events.OnMessage(_id, {bytes, _buffer.size()});
        // Reading goes on while closing, to take in the peer's close frame. After Drop the read
        // fails and so leads to End.
        ReadNext();
    }

    void WriteNext() {
        if (!_outbox.empty()) {
            _stream.async_write(asio::buffer(_outbox.front()), Then(&Connection::OnWritten));
        } else if (_isClosing) {
            _stream.async_close(websocket::close_code::normal,
                                [self = shared_from_this()](error_code) { self->End(); });
        }
    }

    void OnWritten() {
        _outbox.pop_front();
        WriteNext();
    }

    State& _listener;
    ConnectionId _id;
    websocket::stream<tcp::socket, false> _stream;
    boost::beast::flat_buffer _buffer;
    http::request<http::empty_body> _request;
    http::response<http::string_body> _response;
    // The front element stays until its write completes, since the write refers to its bytes;
    // push_back on a deque does not move it.
    std::deque<std::vector<std::uint8_t>> _outbox;
    bool _isClosing = false;
};

void Listener::State::Accept() {
    Acceptor.async_accept([this](error_code error, tcp::socket socket) {
        // NOLINTNEXTLINE(bugprone-unused-return-value): the error comes back through the argument.
        if (!error) socket.set_option(tcp::no_delay(true), error);
        if (!error) std::make_shared<Connection>(*this, std::move(socket))->Start();
        // Asked for again after a failure too. The pending accept also keeps the context from
        // running out of work, which would stop it and leave later polls with nothing to run.
        Accept();
    });
}

Listener::Listener(std::uint16_t port, Handler& handler) : _state(std::make_unique<State>(port, handler)) {
    _state->Accept();
}

Listener::~Listener() = default;

std::uint16_t Listener::Port() const {
    return _state->Acceptor.local_endpoint().port();
}

bool Listener::Poll(std::chrono::milliseconds patience) {
    std::size_t handled = patience.count() > 0 ? _state->Context.run_one_for(patience) : 0;
    while (handled < MostHandlersPerPoll && _state->Context.poll_one() > 0) ++handled;
    return handled > 0;
}

void Listener::Send(ConnectionId connection, std::vector<std::uint8_t> message) {
    if (const auto open = _state->Find(connection)) open->Send(std::move(message));
}

void Listener::Close(ConnectionId connection) {
    if (const auto open = _state->Find(connection)) open->Close();
}

void Listener::Drop(ConnectionId connection) {
    if (const auto open = _state->Find(connection)) open->Drop();
}

} // namespace localserver

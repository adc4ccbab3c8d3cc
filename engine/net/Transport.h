#pragma once

// Private to Network.cpp: these headers are too slow to compile for anybody else.

#include "engine/net/TextAsBinary.h"
#include "engine/net/Url.h"

#include <boost/asio/connect.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/beast/core/buffers_prefix.hpp>
#include <boost/beast/core/role.hpp>

#include <algorithm>
#include <functional>
#include <optional>

namespace engine::detail {

namespace asio = boost::asio;
using ErrorCode = boost::system::error_code;
using Tcp = asio::ip::tcp;

struct NetworkLoop {
    // Made on first use, because reading the trusted certificates is slow.
    std::optional<asio::ssl::context> Tls;
    int ConnectingCount = 0;
    asio::io_context Io{1};
    // Without it the context would stop for good the first time it has nothing to do.
    asio::executor_work_guard<asio::io_context::executor_type> Work{Io.get_executor()};

    asio::ssl::context& TlsContext() {
        if (!Tls) {
            Tls.emplace(asio::ssl::context::tls_client);
            SSL_CTX_set_min_proto_version(Tls->native_handle(), TLS1_2_VERSION);
            Tls->set_default_verify_paths();
            Tls->set_verify_mode(asio::ssl::verify_peer);
        }
        return *Tls;
    }
};

/// A byte stream to a server, encrypted or not. The handlers given to it keep its owner alive.
class Transport {
public:
    using Opened = std::function<void(ErrorCode)>;

    explicit Transport(NetworkLoop& loop) : _loop(loop), _resolver(loop.Io), _socket(loop.Io) {}

    void Open(const Url& url, Opened opened) {
        ++_loop.ConnectingCount;
        const auto connected = [this, url, opened](ErrorCode error, const Tcp::endpoint& = {}) {
            --_loop.ConnectingCount;
            // The error comes back through the argument, as it does from close.
            if (!error) _socket.set_option(Tcp::no_delay(true), error); // NOLINT(bugprone-unused-return-value)
            error || !url.IsSecure() ? opened(error) : Secure(url.Host(), opened);
        };
        const auto resolved = [this, connected](ErrorCode error, const Tcp::resolver::results_type& endpoints) {
            if (_isClosed) error = asio::error::operation_aborted;
            error ? connected(error) : asio::async_connect(_socket, endpoints, connected);
        };
        _resolver.async_resolve(url.Host(), std::to_string(url.Port()), Tcp::resolver::numeric_service, resolved);
    }

    /// For a WebSocket: what the server sends as text is read as binary.
    void ReadTextAsBinary() { _incoming.emplace(); }

    void Close() {
        ErrorCode ignored;
        _isClosed = true;
        _resolver.cancel();
        _socket.close(ignored); // NOLINT(bugprone-unused-return-value)
    }

    // What follows makes this a stream for Beast. Handlers lose their types here, which halves the time to compile.

    using executor_type = Tcp::socket::executor_type;
    executor_type get_executor() { return _socket.get_executor(); }

    template <class Buffers, class Handler>
    void async_read_some(const Buffers& buffers, Handler handler) {
        Read({asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers)}, Erase(std::move(handler)));
    }

    template <class Buffers, class Handler>
    void async_write_some(const Buffers& buffers, Handler handler) {
        Write({asio::buffer_sequence_begin(buffers), asio::buffer_sequence_end(buffers)}, Erase(std::move(handler)));
    }

    friend void beast_close_socket(Transport& transport) { transport.Close(); }

    template <class Handler>
    friend void async_teardown(boost::beast::role_type, Transport& transport, Handler&& handler) {
        transport.Close();
        asio::post(transport.get_executor(), [handler = std::forward<Handler>(handler)]() mutable { handler({}); });
    }

private:
    using Transferred = std::function<void(ErrorCode, std::size_t)>;

    template <class Handler>
    static Transferred Erase(Handler handler) {
        return [shared = std::make_shared<Handler>(std::move(handler))](ErrorCode error, std::size_t count) {
            (*shared)(error, count);
        };
    }

    void Read(const std::vector<asio::mutable_buffer>& buffers, Transferred done) {
        if (_incoming) {
            done = [this, buffers, done = std::move(done)](ErrorCode error, std::size_t count) {
                for (std::size_t left = count; const asio::mutable_buffer& buffer : buffers) {
                    const std::size_t filled = std::min(left, buffer.size());
                    _incoming->Pass({static_cast<std::uint8_t*>(buffer.data()), filled});
                    left -= filled;
                }
                done(error, count);
            };
        }
        _tls ? _tls->async_read_some(buffers, std::move(done)) : _socket.async_read_some(buffers, std::move(done));
    }

    void Write(const std::vector<asio::const_buffer>& buffers, Transferred done) {
        _tls ? _tls->async_write_some(buffers, std::move(done)) : _socket.async_write_some(buffers, std::move(done));
    }

    void Secure(const std::string& host, const Opened& opened) {
        _tls.emplace(_socket, _loop.TlsContext());

        SSL* session = _tls->native_handle();
        const bool isAddress = X509_VERIFY_PARAM_set1_ip_asc(SSL_get0_param(session), host.c_str());
        if (!isAddress && !(SSL_set1_host(session, host.c_str()) && SSL_set_tlsext_host_name(session, host.c_str()))) {
            return opened(asio::error::invalid_argument);
        }
        _tls->async_handshake(asio::ssl::stream_base::client, opened);
    }

    NetworkLoop& _loop;
    Tcp::resolver _resolver;
    Tcp::socket _socket;
    std::optional<asio::ssl::stream<Tcp::socket&>> _tls;
    std::optional<TextAsBinary> _incoming;
    bool _isClosed = false;
};

} // namespace engine::detail

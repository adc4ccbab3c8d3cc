/*
 * Plays the server's side of a connection with non-blocking sockets and OpenSSL streams, so that a
 * single thread can run both ends. Each `Poll` takes one step: it accepts a connection when there
 * is none, or reads one chunk into `_input`. That text is parsed as an HTTP request until a
 * WebSocket key has been answered, and as masked frames from then on. `UseTls` has to come before
 * the connection is accepted, because the stream is built at that moment.
 */
#include "tests/support/ScriptedServer.h"

#include <fmt/core.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <openssl/err.h>
#include <openssl/pem.h>
#include <openssl/sha.h>
#include <openssl/ssl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <limits>
#include <stdexcept>
#include <utility>

namespace {

constexpr std::uint8_t FinalBit = 0x80;
constexpr std::size_t TwoByteLength = 126, EightByteLength = 127;

template <class T>
using Held = std::unique_ptr<T, void (*)(T*)>;

std::string AcceptKeyFor(const std::string& key) {
    // The WebSocket standard fixes this suffix; the client computes the same hash and compares.
    const auto text = key + "258EAFA5-E914-47DA-95CA-C5AB0DC85B11";
    std::array<unsigned char, SHA_DIGEST_LENGTH> digest{};
    SHA1(reinterpret_cast<const unsigned char*>(text.data()), text.size(), digest.data());

    // The 20 bytes of the digest become 28 characters and a terminating zero, which fit in 40. The
    // returned length leaves the zero out.
    std::array<unsigned char, std::size_t{2} * SHA_DIGEST_LENGTH> encoded{};
    return {encoded.begin(), encoded.begin() + EVP_EncodeBlock(encoded.data(), digest.data(), digest.size())};
}

Held<X509> SelfSignedCertificate(const std::string& host, EVP_PKEY& key) {
    constexpr long Hour = 3600;

    Held<X509> certificate(X509_new(), X509_free);
    // The validity starts an hour back, so that a clock slightly behind still accepts the
    // certificate.
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -Hour);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), Hour);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host.c_str()), -1, -1,
                               0);
    // Issuer and subject are the same and the certificate's own key signs it, so a client can be
    // given it as its own root.
    X509_set_issuer_name(certificate.get(), name);
    X509_set_pubkey(certificate.get(), &key);
    X509_sign(certificate.get(), &key, EVP_sha256());
    return certificate;
}

} // namespace

struct ScriptedServer::Sockets {
    int Listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    // The port stays zero, which lets the system choose a free one.
    sockaddr_in Address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    Held<SSL_CTX> Tls{nullptr, SSL_CTX_free};
    Held<BIO> Stream{nullptr, BIO_free_all};
};

ScriptedServer::ScriptedServer() : _sockets(std::make_unique<Sockets>()) {
    // Writing to a connection that the peer has closed would otherwise end the whole process; now
    // the write fails instead. This holds for the process, not just for this object.
    std::signal(SIGPIPE, SIG_IGN);

    auto* address = reinterpret_cast<sockaddr*>(&_sockets->Address);
    socklen_t size = sizeof _sockets->Address;
    // `getsockname` writes the chosen port back into `Address`, from which the public `Address`
    // method reads it.
    if (bind(_sockets->Listener, address, size) != 0 || getsockname(_sockets->Listener, address, &size) != 0) {
        throw std::runtime_error("Cannot bind to loopback");
    }
}

ScriptedServer::~ScriptedServer() {
    close(_sockets->Listener);
}

std::string ScriptedServer::Address(std::string_view scheme, std::string_view host) const {
    return fmt::format("{}://{}:{}/", scheme, host, ntohs(_sockets->Address.sin_port));
}

std::string ScriptedServer::UseTls(const std::string& host) {
    const Held<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = SelfSignedCertificate(host, *key);
    _sockets->Tls.reset(SSL_CTX_new(TLS_server_method()));
    // The context takes its own references to certificate and key, so the local holders may
    // release theirs.
    SSL_CTX_use_certificate(_sockets->Tls.get(), certificate.get());
    SSL_CTX_use_PrivateKey(_sockets->Tls.get(), key.get());

    const Held<BIO> pem(BIO_new(BIO_s_mem()), BIO_free_all);
    PEM_write_bio_X509(pem.get(), certificate.get());
    char* text = nullptr;
    const long size = BIO_get_mem_data(pem.get(), &text);
    // `text` points into the memory of `pem`, so it is copied before that goes.
    return {text, text + size};
}

void ScriptedServer::Listen() {
    listen(_sockets->Listener, SOMAXCONN);
}

bool ScriptedServer::Poll() {
    auto& stream = _sockets->Stream;
    if (!stream) {
        const int connection = accept4(_sockets->Listener, nullptr, nullptr, SOCK_NONBLOCK);
        if (connection < 0) return false;

        const int on = 1;
        setsockopt(connection, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        BIO* plain = BIO_new_socket(connection, BIO_CLOSE);
        // With TLS the chain is an SSL filter in server mode on top of the socket; without it, the
        // socket alone. Either way one `BIO_free_all` closes the connection.
        stream.reset(_sockets->Tls ? BIO_push(BIO_new_ssl(_sockets->Tls.get(), 0), plain) : plain);
        return true;
    }

    std::array<char, 4096> chunk{};
    // A TLS handshake consumes bytes from the socket without yielding any to the reader. Comparing
    // the socket's own counter before and after lets `Poll` report that as work done.
    const auto readBefore = BIO_number_read(BIO_find_type(stream.get(), BIO_TYPE_SOCKET));
    const int count = BIO_read(stream.get(), chunk.data(), chunk.size());
    // OpenSSL's error queue belongs to the thread, so a leftover entry could disturb the next TLS
    // call, the client's included.
    ERR_clear_error();
    if (count <= 0 && BIO_should_retry(stream.get())) {
        return BIO_number_read(BIO_find_type(stream.get(), BIO_TYPE_SOCKET)) != readBefore;
    }
    if (count <= 0) {
        // The peer has closed or the stream has failed; dropping it lets the next poll accept
        // another connection.
        Drop();
        return true;
    }

    _input.append(chunk.data(), count);
    if (!_isUpgraded) ReadRequest();
    // One chunk may complete several frames. An incomplete one stays in `_input` for the next
    // poll.
    while (_isUpgraded && ReadFrame()) {
    }
    return true;
}

void ScriptedServer::Send(const Frame& frame) {
    // Lengths below 126 fit in the second byte. A payload of 300 bytes puts 126 there, then 0x01
    // 0x2C; one of 70,000 puts 127 there, then eight bytes, highest first. Frames from a server
    // carry no mask.
    const auto size = frame.Payload.size();
    std::string bytes{static_cast<char>((frame.IsFinal ? FinalBit : 0) | static_cast<int>(frame.Type)),
                      static_cast<char>(std::min(size, TwoByteLength))};
    if (size > std::numeric_limits<std::uint16_t>::max()) {
        bytes.back() = static_cast<char>(EightByteLength);
        for (int shift = 56; shift >= 0; shift -= 8) bytes += static_cast<char>(size >> shift);
    } else if (size >= TwoByteLength) {
        bytes += {static_cast<char>(size >> 8), static_cast<char>(size)};
    }
    SendRaw(bytes + frame.Payload);
}

void ScriptedServer::SendRaw(std::string_view bytes) {
    const int size = static_cast<int>(bytes.size());
    // A partial write counts as a failure too, since nothing here keeps the rest for later.
    if (BIO_write(_sockets->Stream.get(), bytes.data(), size) != size) throw std::runtime_error("Cannot send");
}

void ScriptedServer::Drop() {
    // `Requests` and `Frames` are kept, so a test can still look at them after the connection has
    // gone.
    _sockets->Stream.reset();
    _input.clear();
    _isUpgraded = false;
}

void ScriptedServer::ReadRequest() {
    constexpr std::string_view KeyHeader = "Sec-WebSocket-Key: ";
    if (!_input.ends_with("\r\n\r\n")) return;

    const auto& request = Requests.emplace_back(std::exchange(_input, {}));
    const auto header = request.find(KeyHeader);
    // A request without the key is recorded but left unanswered, so the test can reply with
    // `SendRaw`.
    if (header == std::string::npos) return;

    const auto key = request.substr(header + KeyHeader.size());
    SendRaw(fmt::format("HTTP/1.1 101 Switching Protocols\r\nUpgrade: websocket\r\nConnection: Upgrade\r\n"
                        "Sec-WebSocket-Accept: {}\r\n\r\n",
                        AcceptKeyFor(key.substr(0, key.find('\r')))));
    _isUpgraded = true;
}

bool ScriptedServer::ReadFrame() {
    constexpr std::size_t MaskSize = 4;
    const auto byte = [this](std::size_t index) -> std::size_t { return static_cast<std::uint8_t>(_input[index]); };
    // The shortest frame is two header bytes and the four mask bytes that a client must send.
    if (_input.size() < 2 + MaskSize) return false;

    const bool isLong = (byte(1) & 0x7f) == TwoByteLength;
    // For 300 bytes the header reads 126, 0x01, 0x2C, giving 1 << 8 | 44. The mask then starts at
    // offset 4 and the payload at 8.
    const auto size = isLong ? byte(2) << 8 | byte(3) : byte(1) & 0x7f;
    const std::size_t mask = isLong ? 4 : 2;
    if (_input.size() < mask + MaskSize + size) return false;

    auto& frame = Frames.emplace_back(static_cast<Opcode>(byte(0) & 0x0f), (byte(0) & FinalBit) != 0,
                                      _input.substr(mask + MaskSize, size));
    // The mask is still read from `_input`, so the frame may be erased only after this loop.
    for (std::size_t i = 0; i < size; ++i) frame.Payload[i] ^= _input[mask + i % MaskSize];
    _input.erase(0, mask + MaskSize + size);
    return true;
}

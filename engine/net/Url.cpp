/*
 * Checks an address and splits it into the parts a connection needs. The constructor parses,
 * normalizes and then fills the fields in an order that matters, since IsSecure reads _scheme.
 * Resolve joins a reference to those parts and sends the result through the constructor again, so
 * one that leads to an unsupported scheme throws as well.
 */
#include "engine/net/Url.h"

#include <boost/url/parse.hpp>
#include <boost/url/url.hpp>
#include <fmt/core.h>

#include <charconv>
#include <stdexcept>

namespace engine {

namespace urls = boost::urls;

namespace {

constexpr std::uint16_t PlainPort = 80;
constexpr std::uint16_t SecurePort = 443;

[[noreturn]] void ThrowMalformed(std::string_view text) {
    throw std::invalid_argument(fmt::format("\"{}\" is not a ws://, wss://, http:// or https:// address", text));
}

bool NamesLoopback(const urls::url& url) {
    switch (url.host_type()) {
    case urls::host_type::ipv4: return url.host_ipv4_address().is_loopback();
    case urls::host_type::ipv6: return url.host_ipv6_address().is_loopback();
    default: return url.host() == "localhost";
    }
}

} // namespace

Url::Url(std::string_view text) : _text(text) {
    const auto parsed = urls::parse_uri(_text);
    if (!parsed) ThrowMalformed(text);

    // Boost.URL 1.81 takes "127.0.0.1.example.com" for an address followed by a path.
    if (!parsed->encoded_path().empty() && !parsed->is_path_absolute()) ThrowMalformed(text);

    urls::url url(*parsed);
    // Lower-cases the scheme and host, which the plain comparisons below and in NamesLoopback
    // count on.
    url.normalize_scheme().normalize_authority();
    _scheme = url.scheme();
    _host = url.host_address();

    const bool isKnownScheme = _scheme == "ws" || _scheme == "http" || IsSecure();
    if (!isKnownScheme || _host.empty()) ThrowMalformed(text);

    const std::string_view port = url.port();
    _port = IsSecure() ? SecurePort : PlainPort;
    // The result is 16 bits wide, so a port such as 65536 is out of range and throws; an empty one
    // keeps the default.
    if (!port.empty() && std::from_chars(port.begin(), port.end(), _port).ec != std::errc()) ThrowMalformed(text);

    _authority = std::string(url.encoded_host_and_port());
    _target = std::string(url.encoded_target());
    if (!_target.starts_with('/')) _target.insert(0, "/");
    _isLoopback = NamesLoopback(url);
}

Url Url::Resolve(std::string_view reference) const {
    const auto relative = urls::parse_uri_reference(reference);
    urls::url resolved(fmt::format("{}://{}{}", _scheme, _authority, _target));
    if (!relative || !resolved.resolve(*relative)) ThrowMalformed(reference);
    return Url(resolved.buffer());
}

} // namespace engine

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

/// An absolute `ws`, `wss`, `http` or `https` address.
class Url {
public:
    /// Throws `std::invalid_argument` for anything else.
    explicit Url(std::string_view text);

    /// Resolves a relative reference against this address, as a browser would.
    Url Resolve(std::string_view reference) const;

    const std::string& Text() const { return _text; }
    const std::string& Host() const { return _host; }
    std::uint16_t Port() const { return _port; }

    /// Host and port as a request's "Host" header names them.
    const std::string& Authority() const { return _authority; }

    /// Path and query.
    const std::string& Target() const { return _target; }

    bool IsWebSocket() const { return _scheme.starts_with("ws"); }
    bool IsSecure() const { return _scheme == "wss" || _scheme == "https"; }
    bool IsLoopback() const { return _isLoopback; }

private:
    std::string _text;
    std::string _scheme;
    std::string _host;
    std::string _authority;
    std::string _target;
    std::uint16_t _port = 0;
    bool _isLoopback = false;
};

} // namespace engine

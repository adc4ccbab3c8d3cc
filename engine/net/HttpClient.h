#pragma once

#include "engine/base/Owner.h"
#include "engine/net/Headers.h"
#include "engine/net/Network.h"
#include "engine/net/Url.h"
#include "engine/tasks/Task.h"

#include <chrono>

namespace engine {

struct HttpResponse {
    int Status = 0;
    std::string ContentType;
    std::string Body;

    bool IsSuccess() const { return Status >= 200 && Status <= 299; }

    /// The body as UTF-8, read in the charset that the response names.
    std::string Text() const;
};

/// Destroying the client cancels its requests.
class HttpClient : public Owner {
public:
    static constexpr std::chrono::seconds Timeout{100};

    explicit HttpClient(Url baseAddress) : _baseAddress(std::move(baseAddress)) {}

    /// Fails with `NetworkError` when no whole response arrives, and ends as cancelled after `Timeout`.
    /// For `https`, the server's certificate and host name are verified.
    Task<HttpResponse> Get(std::string reference, Headers headers = {});

private:
    Url _baseAddress;
};

namespace detail {
/// The exchange is broken off when the token is cancelled.
Task<HttpResponse> StartHttpGet(const Url& url, const Headers& headers, const CancellationToken& token);
} // namespace detail

} // namespace engine

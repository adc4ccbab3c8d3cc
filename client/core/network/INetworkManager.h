#pragma once

#include "client/core/Namespaces.h"
#include "engine/tasks/Task.h"
#include "protocol/messages/Requests.h"
#include "protocol/messages/Responses.h"

namespace client {

/// One event for each kind of response.
template <class... Responses>
struct ResponseEvents : Event<const Responses&>... {
    explicit ResponseEvents(const std::variant<Responses...>*) {}
};

/// The client's one way to the game server. No response is the answer to a particular request.
class INetworkManager {
public:
    virtual ~INetworkManager();

    virtual bool IsConnected() const = 0;

    /// In milliseconds; 0 until the server has reported one.
    virtual int LastLatency() const = 0;

    /// The session token. A new one takes effect at the next connection attempt.
    String Token;

    /// Connects, and reconnects after every drop. The task ends after `Disconnect`.
    virtual Task<> Connect(String token) = 0;
    virtual void Disconnect() = 0;

    /// Returns at once. Requests leave in order, and wait while there is no connection.
    virtual void SendRequest(const IRequest& request) = 0;

    /// Raised for each response of that type: `Listen(network.On<ChatResponse>(), &Screen::OnChat)`.
    /// When a subscriber fails, the later ones miss that response.
    template <class Response>
    const Event<const Response&>& On() const {
        return _responses;
    }

    Event<INetworkManager&> Connected;
    /// Also raised after an attempt that failed.
    Event<INetworkManager&> Disconnected;
    Event<int> LatencyChanged;

protected:
    INetworkManager();

private:
    static constexpr const IResponse* AnyResponse = nullptr;

    decltype(ResponseEvents(AnyResponse)) _responses{AnyResponse};
};

} // namespace client

#pragma once

#include "client/core/network/INetworkManager.h"

namespace client {

/// Talks to nobody, for running a service or a screen on its own.
class DummyNetworkManager : public INetworkManager {
public:
    bool IsConnected() const override { return true; }
    int LastLatency() const override { return 0; }
    Task<> Connect(String) override { return CompletedTask(); }
    void Disconnect() override {}
    void SendRequest(const IRequest&) override {}
};

} // namespace client

#pragma once

#include "client/core/Namespaces.h"
#include "engine/format/CompositeFormat.h"
#include "engine/ui/graphics/Text.h"

namespace client {

class INetworkManager;

/// The last round trip to the server, green while connected and red while not.
class LatencyCounter final : public Component {
public:
    void Initialize(INetworkManager& networkManager) { _networkManager = &networkManager; }

protected:
    void OnCreate() override { _text = GetObject().Require<ui::Text>(); }
    void OnEnable() override;

private:
    void ShowLatency();
    void ShowConnected(bool isConnected);

    INetworkManager* _networkManager = nullptr;
    /// Prepared once, so that a new latency is written without making a string.
    CompositeFormat _preparedFormat{"ping: {0}"};
    Handle<ui::Text> _text;
};

} // namespace client

#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Component.h"

namespace client {

class IClientConfigProvider;

/// The developers' overlay of latency, version and frame rate. It hides itself, counters and all, unless the
/// cheats are on.
class DebugInterface final : public Component {
public:
    void Initialize(IClientConfigProvider& configProvider) { _configProvider = &configProvider; }

protected:
    void OnCreate() override;

private:
    IClientConfigProvider* _configProvider = nullptr;
};

} // namespace client

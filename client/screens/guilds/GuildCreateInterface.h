#pragma once

#include "client/core/Namespaces.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"

namespace client {

class INetworkManager;
class UIManagerBase;

/// Founds a guild with a name and a description. The form closes at once; the new guild arrives from the server.
class GuildCreateInterface final : public Component {
public:
    Handle<ui::TextField> GuildName;
    Handle<ui::TextField> GuildDesc;
    Handle<ui::Button> GuildCreateButton;

    void Initialize(UIManagerBase& uiManager, INetworkManager& networkManager);

    /// The fields keep what was typed last.
    void Load() {}

protected:
    void OnCreate() override;

private:
    Handle<UIManagerBase> _uiManager;
    INetworkManager* _networkManager = nullptr;
};

} // namespace client

#pragma once

#include "client/core/input/GestureHandlers.h"
#include "client/core/modal/UIManagerBase.h"
#include "engine/input/Handlers.h"

namespace client {

class IClientConfigProvider;

/// Opens the cheats screen on a long press, when the cheats are on.
class CheatsInterfaceInvoker final : public Component, public IPointerDownHandler, public IPointerLongPressHandler {
public:
    /// A scene without a modal stack offers no cheats.
    void Initialize(UIManagerBase* uiManager, IClientConfigProvider& clientConfigProvider);

    /// Takes the press, so that the long press is this object's.
    void OnPointerDown(PointerEventData&) override {}
    void OnPointerLongPress(PointerEventData& event) override;

private:
    Handle<UIManagerBase> _uiManager;
    IClientConfigProvider* _clientConfigProvider = nullptr;
};

} // namespace client

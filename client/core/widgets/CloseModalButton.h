#pragma once

#include "client/core/modal/UIManagerBase.h"
#include "engine/ui/controls/Button.h"

namespace client {

/// Makes its object's button close the top of the modal stack, whichever panel the button is on.
class CloseModalButton : public Component {
public:
    void Initialize(UIManagerBase& uiManager) { _uiManagerBase = uiManager; }

    void CloseModal() { _uiManagerBase->CloseModal(); }

protected:
    void OnCreate() override { Listen(GetObject().Require<ui::Button>().Clicked, &CloseModalButton::CloseModal); }

private:
    Handle<UIManagerBase> _uiManagerBase;
};

} // namespace client

#pragma once

#include "client/core/Namespaces.h"
#include "engine/input/Handlers.h"
#include "engine/platform/Application.h"
#include "engine/scene/Component.h"

namespace client {

/// Quits, with no question, when the back key is pressed while its object is selected.
class ApplicationQuit final : public Component, public ICancelHandler {
public:
    void OnCancel() override { Application::Current().Quit(); }
};

} // namespace client

#pragma once

#include "client/core/kit/Kit.h"
#include "client/core/modal/Questions.h"
#include "client/core/network/DummyNetworkManager.h"
#include "client/core/state/GameController.h"
#include "engine/scene/Scene.h"
#include "tests/support/HarnessTest.h"

namespace client {

/// A scene with the standard canvases, a modal stack, the game's configuration, and a player who has 999 of 4 000 gold.
class ScreenTest : public support::HarnessTest {
protected:
    ScreenTest();

    Object& Show(const ui::Element& element);
    Container& GetContainer() const { return scene->GetContainer(); }
    static void SelectLocale(std::string_view code);

    DummyNetworkManager network;
    Handle<Scene> scene;
    Handle<Object> canvas;
    Handle<UIManagerBase> uiManager;
    Handle<GameController> game;
};

} // namespace client

#pragma once

#include "client/core/modal/IPlayerScreens.h"
#include "client/core/modal/UIManagerBase.h"
#include "tests/support/client/ClientTest.h"

namespace client {

/// The client signed in on its land against the local server, with the player's screens opened as the HUDs open them.
class ScreensTest : public support::ClientTest {
protected:
    /// Before the sign-in, the server's player may be set up.
    void Start();

    IPlayerScreens& Screens() const { return Resolve<IPlayerScreens>(); }
    UIManagerBase& UIManager() const { return Resolve<UIManagerBase>(); }

    /// Lets the server answer and the screen redraw.
    void Answer();

    /// Pictures in both languages, at 4:3 and at 20:9.
    void SavePictures(const std::string& name);
};

} // namespace client

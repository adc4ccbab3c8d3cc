#pragma once

#include "client/core/modal/IPlayerScreens.h"
#include "client/core/modal/UIManagerBase.h"
#include "tests/support/client/ClientTest.h"

namespace client {

/// The client signed in on its land against the local server, with the player's screens opened as the HUDs open them.
class ScreensTest : public support::ClientTest {
protected:
    /// Before the sign-in, the server's player may be set up. Unless asked for, the quests are done already, so that
    /// no dialogue covers the land.
    void Start(bool withQuests = false);

    /// Signs in with two rangers, goes into a battle against thieves with one of them, and waits for the first turn.
    void StartBattle();

    IPlayerScreens& Screens() const { return Resolve<IPlayerScreens>(); }
    UIManagerBase& UIManager() const { return Resolve<UIManagerBase>(); }

    /// Lets the server answer and the screen redraw.
    void Answer();

    /// Pictures in both languages, at 4:3 and at 20:9.
    void SavePictures(const std::string& name);

    /// The objects stand one below another in the screen's window, and the window ends below the last: no bare
    /// parchment lies between or under them.
    void ExpectNoBareParchment(std::string_view screen, const std::vector<std::string_view>& column) const;
};

} // namespace client

#pragma once

#include "client/core/config/GlobalProjectSettings.h"
#include "tests/support/Harness.h"
#include "tests/support/client/TestServer.h"

namespace client {
class GameController;
}

namespace support {

/// The whole client, put together as the program does it, against the local server over a real socket.
/// A failure of a response's subscriber, and a problem that the server notices, count among its problems.
class ClientHarness : public Harness {
public:
    ClientHarness();
    ~ClientHarness() override;

    TestServer server{*this};

    // What the next start is given.
    client::SettingsOverrides Overrides;
    std::filesystem::path Content = ContentFolder();
    TemporaryFolder DataFolder;

    /// Starts the program, or starts it again with the data that it has stored. Ends in "LoadingScene".
    void Launch();

    /// Starts the program with the token of the server's player, and waits for the scene in which that ends.
    void SignIn(std::string_view scene = "LandScene");
    void StoreToken(const std::string& token) const;

    /// Until that scene is the active one, has finished loading and is no longer covered by the overlay.
    void WaitForScene(std::string_view name);
    std::string ActiveScene() const;

    /// From the active scene's context, or the application's.
    template <class T>
    T& Resolve() const {
        return ActiveContainer().Resolve<T>();
    }

    /// Null where nothing is bound.
    template <class T>
    T* TryResolve() const {
        return ActiveContainer().TryResolve<T>();
    }

    client::GameController& Game() const;

    /// Lets all that is on the wire arrive, without a frame passing.
    void Settle();

    /// Every sound event that has been posted.
    std::vector<std::string> Sounds;

protected:
    bool PollPeer() override { return server.Poll(); }

private:
    engine::Container& ActiveContainer() const;

    engine::Subscriptions _gameWatches;
};

} // namespace support

#pragma once

#include "localserver/ServerOptions.h"
#include "protocol/messages/Responses.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace localserver {

class Sessions;

/// A small game and sign-in server for playing and testing offline. It works only inside `Poll`, on the caller's
/// thread.
class LocalServer {
public:
    /// Throws when the content cannot be read or the port is taken.
    explicit LocalServer(ServerOptions options);
    ~LocalServer();

    std::uint16_t Port() const;

    /// Does what is ready, waiting up to `patience` for the first of it. False when there was nothing to do.
    bool Poll(std::chrono::milliseconds patience = {});

    /// Makes an account as "auth/create" would, and returns its token.
    std::string CreateAccount();

    /// The players with an account, in the order in which they came.
    std::vector<EVCommon::Guid> Players() const;
    const EVCommon::Player& Profile(EVCommon::Guid playerId) const;

    /// Changes a profile. A connected player hears of all that travels as a delta, and quests move on.
    void EditProfile(EVCommon::Guid playerId, const std::function<void(EVCommon::Player&)>& edit);

    /// Counts a quest as done, without its reward. For a player who is not connected.
    void SkipQuest(EVCommon::Guid playerId, const std::string& questId);

    bool IsConnected(EVCommon::Guid playerId) const;

    /// Each sends one message, if the player is connected.
    void Push(EVCommon::Guid playerId, const std::vector<EVCommon::IResponse>& responses);
    void PushBytes(EVCommon::Guid playerId, std::vector<std::uint8_t> message);

    /// Ends the player's connection with a close frame, or cuts it without one.
    void CloseConnection(EVCommon::Guid playerId);
    void DropConnection(EVCommon::Guid playerId);

private:
    std::unique_ptr<Sessions> _sessions;
};

} // namespace localserver

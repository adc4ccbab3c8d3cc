#pragma once

#include "client/core/network/INetworkManager.h"
#include "client/core/services/ObservedList.h"

namespace client {

/// Every chat line received in this run, oldest first.
class ChatStorage {
public:
    explicit ChatStorage(INetworkManager& networkManager);
    ChatStorage(const ChatStorage&) = delete;
    ChatStorage& operator=(const ChatStorage&) = delete;

    ObservedList<ChatResponse> Data;

    int UnreadMessagesCount() const { return _unreadMessagesCount; }
    void SetUnreadMessagesCount(int count);
    void MarkAllRead() { SetUnreadMessagesCount(0); }

    /// Raised only for a count that differs from the last.
    Event<const int&> UnreadMessagesCountChanged;

    void Dispose() { _subscription.Reset(); }

private:
    void OnChat(const ChatResponse& line);

    int _unreadMessagesCount = 0;
    Subscription _subscription;
};

} // namespace client

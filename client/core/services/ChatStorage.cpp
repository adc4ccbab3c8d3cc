#include "client/core/services/ChatStorage.h"

namespace client {

ChatStorage::ChatStorage(INetworkManager& networkManager)
    : _subscription(networkManager.On<ChatResponse>().Subscribe(this, &ChatStorage::OnChat)) {}

void ChatStorage::SetUnreadMessagesCount(int count) {
    // Passed by reference: when a subscriber marks all as read, the later ones must not be told the older count.
    if (std::exchange(_unreadMessagesCount, count) != count) UnreadMessagesCountChanged.Raise(_unreadMessagesCount);
}

void ChatStorage::OnChat(const ChatResponse& line) {
    Data.Add(line);
    SetUnreadMessagesCount(_unreadMessagesCount + 1);
}

} // namespace client

#pragma once

#include "client/core/config/ChatViewConfig.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/widgets/LocalizedDropdown.h"
#include "client/screens/chat/ChatViewAdapter.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/TextField.h"

namespace client {

class ChatStorage;
class KnownPlayersCache;

/// The chat: every line received since the start, and a line to write into the chosen channel. While it is open
/// nothing counts as unread.
class ChatInterface final : public Component {
public:
    Handle<ChatViewAdapter> ChatViewAdapter;
    Handle<ui::TextField> ChatInput;
    Handle<ui::Button> SendButton;
    ChatViewConfig ChatViewConfig;
    Handle<LocalizedDropdown> ChatTypeDropdown;

    void Initialize(INetworkManager& networkManager, KnownPlayersCache& playersCache, ChatStorage& chatStorage);

    /// Offers the channels that can be written to, writes to the one shown, and shows the lines that came meanwhile.
    void Load();

    void SendButtonClick();
    /// The field's own text is sent, unless its edit was cancelled.
    void SendButtonClick(const std::string& text);
    void OnChatTypeChanged(int index);

    std::string ResolveChatMessageSender(Guid playerId) const;

    ChatType CurrentChatType() const { return _currentChatType; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void MarkAllMessagesRead(int count);
    void ChatStorageDataUpdated();
    std::vector<const ChatTypeMappingItem*> WritableMappings() const;

    ChatStorage* _chatStorage = nullptr;
    ChatType _currentChatType = ChatType::System;
    INetworkManager* _networkManager = nullptr;
    KnownPlayersCache* _playersCache = nullptr;
    Subscriptions _whileShown;
};

} // namespace client

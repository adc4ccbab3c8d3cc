/*
 * Joins the chat's input line, channel dropdown and message list to the shared chat storage.
 * Storage events reach the screen only between OnEnable and OnDisable, through the subscriptions
 * held in _whileShown. Load fills the dropdown and settles the channel that sent messages go to.
 * Initialize has to come before OnCreate, which takes the address of the storage's list.
 */
#include "client/screens/chat/ChatInterface.h"

#include "client/core/services/ChatStorage.h"
#include "client/core/services/KnownPlayersCache.h"

namespace client {

void ChatInterface::Initialize(INetworkManager& networkManager, KnownPlayersCache& playersCache,
                               ChatStorage& chatStorage) {
    _networkManager = &networkManager;
    _playersCache = &playersCache;
    _chatStorage = &chatStorage;
}

void ChatInterface::OnCreate() {
    Listen(SendButton->Clicked, [this] { SendButtonClick(); });
    Listen(ChatInput->Submitted, [this](const std::string& text) { SendButtonClick(text); });
    Listen(ChatTypeDropdown->Dropdown().ValueChanged, &ChatInterface::OnChatTypeChanged);

    ChatViewAdapter->ResolveChatMessageSender = [this](Guid id) { return ResolveChatMessageSender(id); };
    // The adapter reads the storage's list in place, so the storage must outlive its use here.
    ChatViewAdapter->Data = &_chatStorage->Data;
}

void ChatInterface::OnEnable() {
    _whileShown += _chatStorage->Data.Updated.Subscribe([this] { ChatStorageDataUpdated(); });
    _whileShown +=
        _chatStorage->UnreadMessagesCountChanged.Subscribe([this](int count) { MarkAllMessagesRead(count); });
    _chatStorage->MarkAllRead();
}

void ChatInterface::OnDisable() {
    _whileShown.Clear();
}

void ChatInterface::Load() {
    std::vector<LocalizedDropdownOption> options;
    for (const auto* mapping : WritableMappings()) options.push_back({.Text = mapping->LocalizedString});
    ChatTypeDropdown->SetOptions(std::move(options));
    // Setting the channel by hand keeps it in step with the dropdown even if no change was
    // reported.
    OnChatTypeChanged(ChatTypeDropdown->Dropdown().Value());
    ChatViewAdapter->UpdateItems();
}

void ChatInterface::SendButtonClick() {
    const std::string text = ChatInput->GetText();
    if (text.empty()) return;

    // The text was copied above, so clearing the field does not touch what is sent.
    ChatInput->SetText("");
    _networkManager->SendRequest(ChatRequest{.ChatType = _currentChatType, .Message = text});
}

void ChatInterface::SendButtonClick(const std::string&) {
    if (!ChatInput->WasCancelled()) SendButtonClick();
}

void ChatInterface::OnChatTypeChanged(int index) {
    // The index counts writable channels only: with a read-only System followed by Guild, index 0
    // means Guild. An index out of range leaves the channel as it was.
    const auto writable = WritableMappings();
    if (index >= 0 && index < std::ssize(writable)) _currentChatType = writable[index]->ChatType;
}

std::string ChatInterface::ResolveChatMessageSender(Guid playerId) const {
    // The empty id stands for the system, which is shown under its channel's name. Other senders
    // get their cached name, or else their id as text.
    if (playerId == Guid()) {
        for (const auto& mapping : ChatViewConfig.ChatTypeMappings) {
            if (mapping.ChatType == ChatType::System) return mapping.LocalizedString.Text();
        }
    }
    if (const auto player = _playersCache->TryGet(playerId)) return player->Name;
    return playerId.ToString();
}

void ChatInterface::MarkAllMessagesRead(int) {
    _chatStorage->MarkAllRead();
}

void ChatInterface::ChatStorageDataUpdated() {
    ChatViewAdapter->UpdateItems();
}

std::vector<const ChatTypeMappingItem*> ChatInterface::WritableMappings() const {
    std::vector<const ChatTypeMappingItem*> writable;
    for (const auto& mapping : ChatViewConfig.ChatTypeMappings) {
        // The pointers lead into ChatViewConfig and hold only while its mappings stay unchanged.
        if (!mapping.IsReadOnly) writable.push_back(&mapping);
    }
    return writable;
}

} // namespace client

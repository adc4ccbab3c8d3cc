#pragma once

#include "client/core/network/INetworkManager.h"
#include "client/core/services/ObservedList.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/lists/ListAdapter.h"

#include <functional>

namespace client {

/// One chat line: its time, its sender and what was said.
struct ChatMessageViewsHolder : ui::RowHolder {
    explicit ChatMessageViewsHolder(Object& root) : RowHolder(root) {}

    Handle<ui::Text> DateTime = Find<ui::Text>("Line/Meta/DateTime");
    Handle<ui::Text> Sender = Find<ui::Text>("Line/Meta/Sender");
    Handle<ui::Text> Message = Find<ui::Text>("Line/Message");
};

/// The chat lines, with rows only for those in view. Each row is as high as its text.
class ChatViewAdapter final : public ui::ListAdapter<ChatMessageViewsHolder> {
public:
    /// The text shown for a sender; without it, the id.
    std::function<std::string(Guid)> ResolveChatMessageSender;

    /// The storage's own list, which only the storage changes.
    const ObservedList<ChatResponse>* Data = nullptr;

    /// Takes the new number of lines and, unless the player is dragging the list, shows the last. Opening the list
    /// does the same.
    void UpdateItems();

protected:
    void OnEnable() override;
    void FillHolder(ChatMessageViewsHolder& holder) override;

private:
    void ShowLatest();
    int ItemCount() const { return Data ? static_cast<int>(Data->size()) : 0; }
};

} // namespace client

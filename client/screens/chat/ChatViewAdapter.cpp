/*
 * Fills the visible chat rows from the storage's list and keeps the newest line in view. A change
 * of language rewrites the rows without scrolling.
 */
#include "client/screens/chat/ChatViewAdapter.h"

#include "engine/localization/Localization.h"

namespace client {

namespace {

constexpr std::int64_t SecondsPerDay = std::int64_t{24} * 60 * 60;

// The second modulo keeps times before zero in range: −1 second gives 86399, or 23:59:59, while
// 90000 gives 3600, or 01:00.
std::chrono::seconds TimeOfDay(Timestamp time) {
    const std::int64_t seconds = time.Ticks / TicksPerSecond;
    return std::chrono::seconds(((seconds % SecondsPerDay) + SecondsPerDay) % SecondsPerDay);
}

} // namespace

void ChatViewAdapter::OnEnable() {
    ListAdapter::OnEnable();
    // The times are written as the language writes them.
    ListenWhileEnabled(Localization::Current().LocaleChanged, [this] { RefreshRows(); });
    ShowLatest();
}

void ChatViewAdapter::UpdateItems() {
    // A hidden list can skip this, as OnEnable shows the latest lines anyway.
    if (IsActiveAndEnabled()) ShowLatest();
}

void ChatViewAdapter::ShowLatest() {
    Reset(ItemCount());
    if (!IsDragging() && ItemCount() > 0) ScrollTo(ItemCount() - 1);
}

void ChatViewAdapter::FillHolder(ChatMessageViewsHolder& holder) {
    const ChatResponse& item = (*Data)[holder.ItemIndex];
    holder.DateTime->SetText(Localization::Current().TimeOfDay(TimeOfDay(item.TimeStamp)));
    holder.Sender->SetText(ResolveChatMessageSender ? ResolveChatMessageSender(item.Sender) : item.Sender.ToString());
    holder.Message->SetText(item.Message);
}

} // namespace client

/*
 * Joins several bubble providers into one, showing the first active bubble in the order they were
 * added and syncing again whenever one of them changes.
 */
#include "client/land/bubbles/IFloatingBubbleProvider.h"

namespace client {

void CompositeFloatingBubbleProvider::AddProvider(IFloatingBubbleProvider& provider) {
    if (_providers.empty()) _providers.reserve(2);
    _providers.push_back(&provider);
    _subscriptions += provider.FloatingBubbleChanged.Subscribe([this] { SyncFloatingBubble(); });
}

void CompositeFloatingBubbleProvider::SyncFloatingBubble() {
    _current = {};
    for (const auto* provider : _providers) {
        if (provider->GetFloatingBubble().IsActive) {
            _current = provider->GetFloatingBubble();
            break;
        }
    }
    FloatingBubbleChanged.Raise(*this);
}

bool CompositeFloatingBubbleProvider::TryHandleClick() {
    for (const auto* provider : _providers) {
        const Config& config = provider->GetFloatingBubble();
        // Error bubbles are passed over, so a later provider may take the click. An active bubble
        // without an action still counts as handled.
        if (!config.IsActive || config.IsError) continue;
        if (config.OnClick) config.OnClick();
        return true;
    }
    return false;
}

} // namespace client

#pragma once

#include "engine/base/Event.h"

#include <functional>
#include <string>

namespace client {

/// What wants a bubble over its building: the construction's aspects and the world map's producers.
class IFloatingBubbleProvider {
public:
    /// The bubble it wants. Cleared, it is inactive with no icon and no action.
    struct Config {
        bool IsActive = false;
        std::string Icon;
        std::function<void()> OnClick;
        /// The action cannot run now; tapping the building does not run it.
        bool IsError = false;
    };

    virtual ~IFloatingBubbleProvider() = default;

    virtual const Config& GetFloatingBubble() const = 0;

    /// Runs the bubble's action, unless there is none to run now.
    virtual bool TryHandleClick() {
        const Config& config = GetFloatingBubble();
        if (!config.IsActive || config.IsError) return false;
        if (config.OnClick) config.OnClick();
        return true;
    }

    engine::Event<IFloatingBubbleProvider&> FloatingBubbleChanged;
};

/// The first active bubble of several providers, in the order they were added.
class CompositeFloatingBubbleProvider final : public IFloatingBubbleProvider {
public:
    const Config& GetFloatingBubble() const override { return _current; }

    void AddProvider(IFloatingBubbleProvider& provider);
    bool TryHandleClick() override;

private:
    void SyncFloatingBubble();

    Config _current;
    std::vector<IFloatingBubbleProvider*> _providers;
    engine::Subscriptions _subscriptions;
};

} // namespace client

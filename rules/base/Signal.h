#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace EVCommon {

/// Keeps a handler subscribed until it is dropped.
using SignalToken = std::shared_ptr<void>;

/// Calls its handlers at once, in the order they subscribed. They may subscribe and unsubscribe meanwhile.
template <class Argument>
class Signal {
public:
    using Handler = std::function<void(const Argument&)>;

    [[nodiscard]] SignalToken Subscribe(Handler handler) {
        // A raise in progress keeps the old list.
        auto handlers = std::make_shared<Handlers>(*_handlers);
        std::erase_if(*handlers, [](const auto& other) { return other.expired(); });

        auto token = std::make_shared<Handler>(std::move(handler));
        handlers->push_back(token);
        _handlers = std::move(handlers);
        return token;
    }

    void Raise(const Argument& argument) const {
        const auto handlers = _handlers;
        for (const auto& subscribed : *handlers) {
            if (const auto handler = subscribed.lock()) (*handler)(argument);
        }
    }

private:
    using Handlers = std::vector<std::weak_ptr<Handler>>;

    std::shared_ptr<const Handlers> _handlers = std::make_shared<Handlers>();
};

} // namespace EVCommon

#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

namespace detail {

struct EventSlot {
    bool IsConnected = true;
};

/// Calls a handler with the event's arguments, or with none if it takes none. A task that it returns runs on.
template <class Handler, class... Args>
void CallHandler(Handler& handler, Args&... args) {
    if constexpr (sizeof...(Args) > 0 && !std::is_invocable_v<Handler&, Args&...>) {
        CallHandler(handler);
    } else if constexpr (requires { handler(args...).Forget(); }) {
        handler(args...).Forget();
    } else {
        handler(args...);
    }
}

} // namespace detail

/// Keeps a handler subscribed until it is dropped or reset. It may outlive its event.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<detail::EventSlot> slot) : _slot(std::move(slot)) {}
    Subscription(Subscription&&) noexcept = default;
    ~Subscription() { Reset(); }

    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        _slot = std::move(other._slot);
        return *this;
    }

    void Reset() noexcept {
        if (const auto slot = std::exchange(_slot, {}).lock()) slot->IsConnected = false;
    }

    explicit operator bool() const { return !_slot.expired(); }

private:
    std::weak_ptr<detail::EventSlot> _slot;
};

/// Several subscriptions that end together: `_subscriptions += event.Subscribe(...)`.
class Subscriptions {
public:
    void operator+=(Subscription subscription) {
        if (_items.size() == _items.capacity()) std::erase_if(_items, [](const Subscription& item) { return !item; });
        _items.push_back(std::move(subscription));
    }

    void Clear() { _items.clear(); }

private:
    std::vector<Subscription> _items;
};

/// A multicast callback. Handlers run in the order of subscription; one that throws ends the raise.
/// A handler added during a raise waits for the next; one removed during it, or whose event is destroyed, is not
/// called.
template <class... Args>
class Event {
public:
    Event() = default;
    Event(Event&&) noexcept = default;

    ~Event() {
        if (!_state) return;
        for (const auto& slot : _state->Slots) slot->IsConnected = false;
    }

    /// The handler takes all the event's arguments or none, and may return a task.
    template <class Handler>
    Subscription Subscribe(Handler handler) const {
        if (!_state) _state = std::make_shared<State>();
        _state->DropDisconnected();

        auto slot = std::make_shared<Slot>();
        slot->Call = [handler = std::move(handler)](Args&... args) mutable { detail::CallHandler(handler, args...); };
        _state->Slots.push_back(slot);
        return Subscription(slot);
    }

    template <class Receiver, class Method>
    Subscription Subscribe(Receiver* receiver, Method method) const {
        return Subscribe(std::bind_front(method, receiver));
    }

    void Raise(Args... args) const {
        if (!_state) return;

        const Raising raising(_state);
        const auto& slots = raising.Raised->Slots;
        for (std::size_t i = 0, count = slots.size(); i < count; ++i) {
            if (slots[i]->IsConnected) slots[i]->Call(args...);
        }
    }

private:
    struct Slot : detail::EventSlot {
        std::function<void(Args&...)> Call;
    };

    struct State {
        std::vector<std::shared_ptr<Slot>> Slots;
        int RaiseDepth = 0;

        void DropDisconnected() {
            if (RaiseDepth == 0) std::erase_if(Slots, [](const auto& slot) { return !slot->IsConnected; });
        }
    };

    struct Raising {
        std::shared_ptr<State> Raised;

        explicit Raising(std::shared_ptr<State> state) : Raised(std::move(state)) { ++Raised->RaiseDepth; }

        ~Raising() {
            --Raised->RaiseDepth;
            Raised->DropDisconnected();
        }
    };

    mutable std::shared_ptr<State> _state;
};

} // namespace engine

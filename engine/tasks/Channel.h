#pragma once

#include "engine/tasks/CompletionSource.h"

#include <deque>
#include <stdexcept>

namespace engine {

class ChannelClosed : public std::runtime_error {
public:
    ChannelClosed() : std::runtime_error("The channel is closed") {}
};

/// An unbounded first-in-first-out queue with one reader.
template <class T>
class Channel : public Owner {
public:
    ~Channel() { EndLifetime(); }

    /// False once the channel is closed. A waiting reader continues before this returns.
    bool TryWrite(T item) {
        if (_isClosed) return false;

        _items.push_back(std::move(item));
        _changed.Raise();
        return true;
    }

    /// Fails with `ChannelClosed` once the channel is closed and empty. A read that is cancelled takes nothing, so a
    /// reader that may go before the channel passes its token.
    Task<T> Read(CancellationToken = {}) {
        while (_items.empty()) {
            if (_isClosed) throw ChannelClosed();
            co_await NextRaise(_changed);
        }

        T item = std::move(_items.front());
        _items.pop_front();
        co_return item;
    }

    void Close() {
        _isClosed = true;
        _changed.Raise();
    }

    bool IsEmpty() const { return _items.empty(); }

private:
    std::deque<T> _items;
    Event<> _changed;
    bool _isClosed = false;
};

} // namespace engine

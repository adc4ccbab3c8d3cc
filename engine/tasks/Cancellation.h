#pragma once

#include "engine/base/Failure.h"
#include "engine/base/Owner.h"

#include <memory>
#include <utility>

namespace engine {

/// A coroutine that takes a token ends as cancelled the moment the token is. The default token never is.
class CancellationToken {
public:
    CancellationToken() = default;

    /// A token that is cancelled when the owner goes.
    explicit CancellationToken(const Owner& owner) : _lifetime(owner.GetLifetime()) {}

    bool IsCancelled() const { return _lifetime && _lifetime->IsStopped; }

    void ThrowIfCancelled() const {
        if (IsCancelled()) throw Cancelled();
    }

    /// The handler runs on a later cancellation, not for one that has already happened.
    template <class Handler>
    Subscription OnCancel(Handler handler) const {
        return _lifetime && !_lifetime->IsStopped ? _lifetime->Stopping.Subscribe(std::move(handler)) : Subscription();
    }

    const std::shared_ptr<Lifetime>& GetLifetime() const { return _lifetime; }

private:
    friend class CancellationSource;

    std::shared_ptr<Lifetime> _lifetime;
};

/// Hands out tokens and cancels them, at the latest when it is destroyed.
class CancellationSource {
public:
    CancellationSource() { _token._lifetime = std::make_shared<Lifetime>(); }
    CancellationSource(const CancellationSource&) = delete;
    CancellationSource& operator=(const CancellationSource&) = delete;
    ~CancellationSource() { Cancel(); }

    CancellationToken Token() const { return _token; }
    bool IsCancelled() const { return _token.IsCancelled(); }

    void Cancel() {
        if (!IsCancelled()) Token()._lifetime->Stop();
    }

    /// Cancels the tokens handed out so far and returns a fresh one.
    CancellationToken Restart() {
        std::exchange(_token._lifetime, std::make_shared<Lifetime>())->Stop();
        return _token;
    }

private:
    CancellationToken _token;
};

} // namespace engine

#pragma once

#include "engine/base/Event.h"
#include "engine/base/Handle.h"
#include "engine/tasks/Cancellation.h"

#include <optional>

namespace engine {

class Container;
class Object;

/// A piece of an object's behaviour. Its life, in order:
///
///     Initialize(...)   if it has one: called with its arguments from the scene's container, also while inactive
///     OnCreate          once, when its object is first active
///     OnEnable          whenever it becomes enabled on an active object
///     OnStart           once, before its first Update
///     Update, LateUpdate
///     OnDisable
///     OnDestroy         only if it was created; its tasks and tweens have been cancelled by then
///
/// Of the components that become active together, all are created before any is enabled. What a hook throws goes to
/// the unobserved-failure handler.
class Component : public Owner {
public:
    virtual ~Component() = default;

    /// Not yet available in a constructor.
    Object& GetObject() const { return *_object; }
    Container& GetContainer() const;

    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);

    /// True between `OnEnable` and `OnDisable`.
    bool IsActiveAndEnabled() const { return _isRunning; }

    /// Shows or hides the whole object.
    void SetActive(bool active) const;

    /// Cancelled when the component is next disabled. Taken while it is disabled, it lasts through the next showing.
    CancellationToken WhileEnabled();

    /// Cancelled when the component is destroyed.
    CancellationToken WhileAlive() const { return CancellationToken(*this); }

    /// Subscribes a method of this component, or any other handler, until the component is destroyed.
    template <class... Args, class Handler>
    void Listen(const Event<Args...>& event, Handler handler) {
        _subscriptions += event.Subscribe(Bound(std::move(handler)));
    }

    /// The same until the component is next disabled.
    template <class... Args, class Handler>
    void ListenWhileEnabled(const Event<Args...>& event, Handler handler) {
        _enabledSubscriptions += event.Subscribe(Bound(std::move(handler)));
    }

    // Only components that override these two are visited each frame.
    virtual void Update() {}
    virtual void LateUpdate() {}

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    /// The object, or one above it, has a new parent. Also called while inactive.
    virtual void OnParentChanged() {}

    /// A child was added, removed, reordered, shown or hidden. Also called while inactive.
    virtual void OnChildrenChanged() {}

private:
    friend class Object;
    friend class World;
    friend class UpdateList;

    template <class Handler>
    Handler Bound(Handler handler) {
        return handler;
    }

    template <class Method, class Receiver>
    auto Bound(Method Receiver::* method) {
        return std::bind_front(method, &dynamic_cast<Receiver&>(*this));
    }

    void CreateIfDue();
    void EnableOrDisableIfDue();
    void StartIfDue();
    void Destroy();

    static constexpr std::size_t Unlisted = -1;

    Object* _object = nullptr;
    void (*_inject)(Component&) = nullptr;
    Subscriptions _subscriptions;
    Subscriptions _enabledSubscriptions;
    std::optional<CancellationSource> _whileEnabled;
    std::size_t _updateSlot = Unlisted;
    std::size_t _lateUpdateSlot = Unlisted;
    bool _hasUpdate = false;
    bool _hasLateUpdate = false;
    bool _isEnabled = true;
    bool _isInjected = false;
    bool _isCreated = false;
    bool _isRunning = false;
    bool _isStarted = false;
};

} // namespace engine

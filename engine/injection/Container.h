#pragma once

#include "engine/base/Handle.h"
#include "engine/injection/Binding.h"

#include <deque>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>
#include <vector>

namespace engine {

class Object;

template <class T>
class Pool;

/// A class that takes its collaborators through one public method `Initialize`.
template <class T>
concept Injectable = requires { &T::Initialize; };

/// Who is being served, for the bindings that are meant for one consumer.
struct Consumer {
    TypeKey Type = nullptr;
    /// The receiving component's object, if it is a component.
    const Object* Receiver = nullptr;
};

/// How an argument of `Initialize` or of a bound constructor is found. More kinds stand in Arguments.h.
template <class Arg>
struct Argument;

/// Knows how to find or make each service of one context, and owns those that it constructs. A scene's container
/// falls back on the application's.
///
/// Bindings are single and lazy unless told otherwise. A constructed service that has `Initialize` is injected right
/// after its construction; one that has `Dispose` is disposed when the context ends, latest first.
class Container final : public Owner {
public:
    explicit Container(Container* parent = nullptr) : _parent(parent) {}
    ~Container();

    /// Something that exists already and is owned elsewhere.
    template <class T>
    BindingOptions<T> BindInstance(T& instance) {
        return Add<T>([&instance](Binding&) -> void* { return &instance; });
    }

    /// A record that the container keeps a copy of.
    template <class T>
    BindingOptions<T> BindValue(T value) {
        return BindInstance(Own(std::make_shared<T>(std::move(value))));
    }

    /// Constructed from the given kinds of argument: `Bind<ChatStorage, INetworkManager&>()`.
    template <class T, class... Args>
    BindingOptions<T> Bind() {
        return BindMade<T>([](Container& container) {
            return std::apply([](auto&&... args) { return std::make_unique<T>(std::forward<Args>(args)...); },
                              container.ResolveAll<Args...>({KeyOf<T>()}));
        });
    }

    /// Made by a function of the container that returns a `unique_ptr`.
    template <class T, class Make>
    BindingOptions<T> BindMade(Make make) {
        return Add<T>([this, make = std::move(make)](Binding& binding) -> void* {
            T& instance = Own(std::shared_ptr<T>(make(*this)));
            binding.Remember(&instance);
            if constexpr (Injectable<T>) Inject(instance);
            return &instance;
        });
    }

    /// A component made from a template, a function `T&(Object& parent)`, under the parent. The scene owns it.
    template <class T, class Make>
    BindingOptions<T> BindTemplate(Make make, Handle<Object> parent) {
        return Add<T>([make = std::move(make), parent = std::move(parent)](Binding& binding) -> void* {
            T* instance = nullptr;
            Build([&] {
                instance = &make(*parent);
                binding.Remember(instance, instance->GetLifetime());
            });
            return instance;
        });
    }

    /// A `Pool<T>` of copies of a template; those that are free wait under the parent.
    template <class T, class Make>
    BindingOptions<Pool<T>> BindPool(Make make, Handle<Object> parent, int initialSize = 0) {
        return BindMade<Pool<T>>([=](Container&) { return std::make_unique<Pool<T>>(make, *parent, initialSize); });
    }

    /// Fails when nothing is bound.
    template <class T>
    T& Resolve(std::string_view id = {}, Consumer consumer = {}) {
        T* instance = TryResolve<T>(id, consumer);
        if (!instance) ThrowUnbound(typeid(T*), id);
        return *instance;
    }

    template <class T>
    T* TryResolve(std::string_view id = {}, Consumer consumer = {}) {
        return static_cast<T*>(Find(KeyOf<T>(), id, consumer.Type));
    }

    /// Calls the target's `Initialize`.
    template <Injectable T>
    void Inject(T& target) {
        Consumer consumer{KeyOf<T>()};
        if constexpr (requires { target.GetObject(); }) consumer.Receiver = &target.GetObject();
        Call(target, &T::Initialize, consumer);
    }

    void CreateNonLazy();

    /// Cancels the tasks of the services that it owns.
    void StopTasks();

    /// Disposes them; they are destroyed with the container.
    void Dispose();

private:
    struct Service {
        std::shared_ptr<void> Instance;
        Owner* AsOwner = nullptr;
        void (*Dispose)(void*) = nullptr;
    };

    template <class T>
    BindingOptions<T> Add(std::function<void*(Binding&)> make) {
        Binding& binding = _bindings.emplace_back(typeid(T*), std::move(make));
        return BindingOptions<T>(binding).template As<T>();
    }

    template <class T>
    T& Own(std::shared_ptr<T> instance) {
        Service& service = _services.emplace_back(Service{instance});
        if constexpr (std::is_base_of_v<Owner, T>) service.AsOwner = instance.get();
        if constexpr (requires { instance->Dispose(); }) {
            service.Dispose = [](void* disposable) { static_cast<T*>(disposable)->Dispose(); };
        }
        return *instance;
    }

    /// In order, from left to right.
    template <class... Args>
    std::tuple<Args...> ResolveAll([[maybe_unused]] Consumer consumer) {
        return std::tuple<Args...>{Argument<Args>::From(*this, consumer)...};
    }

    template <class T, class Declarer, class... Args>
    void Call(T& target, void (Declarer::*method)(Args...), Consumer consumer) {
        std::apply(std::bind_front(method, &target), ResolveAll<Args...>(consumer));
    }

    void* Find(TypeKey type, std::string_view id, TypeKey consumer);
    static void Build(const std::function<void()>& build);
    [[noreturn]] static void ThrowUnbound(const std::type_info& pointerType, std::string_view id);

    Container* _parent;
    std::deque<Binding> _bindings;
    std::vector<Service> _services;
};

/// `Service&` must be bound.
template <class T>
struct Argument<T&> {
    static T& From(Container& container, Consumer consumer) { return container.Resolve<T>({}, consumer); }
};

/// `Service*` is null where nothing is bound.
template <class T>
struct Argument<T*> {
    static T* From(Container& container, Consumer consumer) { return container.TryResolve<T>({}, consumer); }
};

template <>
struct Argument<Container&> {
    static Container& From(Container& container, Consumer) { return container; }
};

} // namespace engine

#pragma once

#include "engine/base/Owner.h"

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

/// Tells types apart, also those that are only declared.
using TypeKey = const void*;

namespace detail {
template <class T>
inline char typeTag = 0;
}

template <class T>
TypeKey KeyOf() {
    return &detail::typeTag<std::remove_cv_t<T>>;
}

/// One entry of a container: how an instance is made, and the types under which it is found.
class Binding {
public:
    Binding(const std::type_info& pointerType, std::function<void*(Binding&)> make)
        : _pointerType(pointerType), _make(std::move(make)) {}

    std::string Id;
    TypeKey OnlyFor = nullptr;
    bool IsPerRequest = false;
    bool IsNonLazy = false;

    void AddContract(TypeKey type, void* (*cast)(void*)) { _contracts.push_back({type, cast}); }
    bool Serves(TypeKey type) const { return FindContract(type) != nullptr; }

    void* Get();
    void* GetAs(TypeKey type) { return FindContract(type)->Cast(Get()); }

    /// Makes the instance known before it is injected, so that two may need each other. With a lifetime, it is made
    /// anew once it has gone.
    void Remember(void* instance, std::shared_ptr<Lifetime> lifetime = nullptr);

private:
    struct Contract {
        TypeKey Type;
        void* (*Cast)(void*);
    };

    const Contract* FindContract(TypeKey type) const;

    const std::type_info& _pointerType;
    std::function<void*(Binding&)> _make;
    std::vector<Contract> _contracts;
    void* _instance = nullptr;
    std::shared_ptr<Lifetime> _instanceLifetime;
    bool _isMaking = false;
};

/// What may be said of a binding: `Bind<NetworkManager>().As<INetworkManager>().NonLazy()`.
template <class T>
class BindingOptions {
public:
    explicit BindingOptions(Binding& binding) : _binding(binding) {}

    /// The same instance is also found as these bases.
    template <class... Bases>
    BindingOptions As() const {
        (_binding.AddContract(KeyOf<Bases>(), &Upcast<Bases>), ...);
        return *this;
    }

    BindingOptions WithId(std::string id) const {
        _binding.Id = std::move(id);
        return *this;
    }

    template <class Receiver>
    BindingOptions WhenInjectedInto() const {
        _binding.OnlyFor = KeyOf<Receiver>();
        return *this;
    }

    /// Every request gets a new instance.
    BindingOptions PerRequest() const {
        _binding.IsPerRequest = true;
        return *this;
    }

    /// Made when the context starts.
    BindingOptions NonLazy() const {
        _binding.IsNonLazy = true;
        return *this;
    }

private:
    template <class Base>
    static void* Upcast(void* instance) {
        Base* base = static_cast<T*>(instance);
        return base;
    }

    Binding& _binding;
};

} // namespace engine

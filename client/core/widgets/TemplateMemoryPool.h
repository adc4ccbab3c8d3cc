#pragma once

#include "client/core/Namespaces.h"
#include "engine/injection/Pool.h"

#include <map>

namespace client {

/// One pool of copies for each template. A template is a pointer to something with `Object& Instantiate(Object&)`,
/// whose copies carry a `TValue`.
template <class TKey, class TValue>
class TemplateMemoryPool {
public:
    /// Copies are made under the parent, and injected from its scene's container.
    explicit TemplateMemoryPool(Object& parent) : _parent(parent) {}
    virtual ~TemplateMemoryPool() = default;

    TValue& Spawn(const TKey& source) {
        auto pool = _pools.find(source);
        if (pool == _pools.end()) pool = _pools.emplace(source, CreatePool(source)).first;

        TValue& item = pool->second->Spawn();
        OnSpawned(source, item);
        return item;
    }

    /// Fails for a template that was never spawned.
    void Despawn(const TKey& source, TValue& item) {
        _pools.at(source)->Despawn(item);
        OnDespawned(source, item);
    }

protected:
    virtual void OnDespawned(const TKey&, TValue&) {}
    virtual void OnSpawned(const TKey&, TValue&) {}

    // The pool itself calls neither.
    virtual void OnCreated(const TKey&, TValue&) {}
    virtual void OnDestroyed(const TKey&, TValue&) {}

    std::unique_ptr<Pool<TValue>> CreatePool(const TKey& source) const {
        constexpr int InitialSize = 1;
        const auto copy = [this, source](Object& parent) -> TValue& { return Copy(source, parent); };
        return std::make_unique<Pool<TValue>>(copy, *_parent, InitialSize);
    }

    /// Makes one copy of the template under the parent, and gives the item that it carries.
    virtual TValue& Copy(const TKey& source, Object& parent) const {
        return source->Instantiate(parent).template Require<TValue>();
    }

private:
    Handle<Object> _parent;
    std::map<TKey, std::unique_ptr<Pool<TValue>>> _pools;
};

} // namespace client

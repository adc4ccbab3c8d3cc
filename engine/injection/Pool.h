#pragma once

#include "engine/scene/Template.h"

#include <algorithm>
#include <vector>

namespace engine {

/// Reusable copies of a template; grows by one when none is free. An item that is destroyed is simply forgotten.
template <class T>
class Pool : public Owner {
public:
    Pool(Template<T> make, Object& parent, int initialSize = 0) : _make(std::move(make)), _parent(parent) {
        for (int i = 0; i < initialSize; ++i) _free.emplace_back(MakeHidden());
    }

    /// Takes an item and shows it.
    T& Spawn() {
        T& item = Take();
        item.GetObject().SetActive(true);
        return item;
    }

    /// Takes an item that is still hidden, for a caller who loads it before showing it.
    T& Take() {
        while (!_free.empty()) {
            T* item = _free.back().Get();
            _free.pop_back();
            if (item && !item->GetObject().IsDestroyed()) return *item;
        }
        return MakeHidden();
    }

    /// Hides the item and puts it back under the pool's parent. Returning it twice does no harm.
    void Despawn(T& item) {
        Object& object = item.GetObject();
        object.SetActive(false);
        if (_parent && object.Parent() != _parent.Get()) object.SetParent(*_parent);
        if (std::ranges::find(_free, &item, &Handle<T>::Get) == _free.end()) _free.emplace_back(item);
    }

    /// How many items it has made.
    int TotalCount() const { return _totalCount; }

private:
    T& MakeHidden() {
        ++_totalCount;
        const auto makeHidden = [this](Object& parent) -> T& {
            T& item = _make(parent);
            item.GetObject().SetActive(false);
            return item;
        };
        return Instantiate(makeHidden, *_parent);
    }

    Template<T> _make;
    Handle<Object> _parent;
    std::vector<Handle<T>> _free;
    int _totalCount = 0;
};

} // namespace engine

#pragma once

#include "engine/ui/lists/RecyclingList.h"

#include <deque>

namespace engine::ui {

/// Base of what an adapter keeps for each row. A derived holder finds its widgets in its constructor.
class RowHolder {
public:
    explicit RowHolder(Object& root) : Root(root) {}
    RowHolder(const RowHolder&) = delete;

    Handle<Object> Root;

    /// The item that the row shows now.
    int ItemIndex = 0;

protected:
    /// The component at a path below the root; empty if there is none.
    template <class T>
    Handle<T> Find(std::string_view path) const {
        const Object* object = Root->Find(path);
        return object ? object->Get<T>() : nullptr;
    }
};

/// A recycling list to derive from, with a holder for each row. `Reset` tells it the number of items.
template <std::derived_from<RowHolder> Holder>
class ListAdapter : public RecyclingList {
protected:
    /// The place to subscribe to a holder's events; it lives, at the same address, as long as the list.
    virtual void OnHolderCreated(Holder&) {}

    /// Shows the item at the holder's `ItemIndex`.
    virtual void FillHolder(Holder& holder) = 0;

private:
    void OnRowCreated(Object& row) final { OnHolderCreated(_holders.emplace_back(row)); }

    void FillRow(std::size_t rowNumber, Object&, int index) final {
        Holder& holder = _holders.at(rowNumber);
        holder.ItemIndex = index;
        FillHolder(holder);
    }

    std::deque<Holder> _holders;
};

} // namespace engine::ui

#pragma once

#include "engine/ui/lists/RecyclingList.h"

#include <memory>

namespace engine::ui {

class IItemSource {
public:
    virtual ~IItemSource() = default;

    virtual void FillRow(Object& row, int index) = 0;
};

/// A recycling list fed by an item source.
class ScrollList : public RecyclingList {
public:
    /// Shows that many items of the source, from the first.
    void Refill(std::shared_ptr<IItemSource> source, int count) {
        _source = std::move(source);
        Reset(count);
        ScrollTo(0);
    }

    void Clear() { Refill(nullptr, 0); }

protected:
    void FillRow(std::size_t, Object& row, int index) override {
        // A row may make the screen replace the source.
        if (const auto source = _source) source->FillRow(row, index);
    }

private:
    std::shared_ptr<IItemSource> _source;
};

} // namespace engine::ui

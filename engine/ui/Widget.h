#pragma once

#include "engine/ui/layout/Box.h"

namespace engine::ui {

/// A component that works with its object's box.
class Widget : public Component {
public:
    Box& GetBox() const {
        if (!_box) _box = &GetObject().GetOrAdd<Box>();
        return *_box;
    }

private:
    mutable Box* _box = nullptr;
};

} // namespace engine::ui

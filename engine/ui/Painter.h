#pragma once

#include "engine/ui/graphics/Graphic.h"

#include <vector>

namespace engine::ui {

/// Draws a tree of boxes. It looks as if drawn in the tree's order, but graphics that do not overlap are regrouped by
/// texture: a hundred labelled bars take two draw calls, not two hundred.
class Painter {
public:
    /// The list's view must lead from the objects' world to pixels. Objects on other layers are left out.
    void Paint(DrawList& list, const Object& root, LayerMask layers);

private:
    struct Item {
        Graphic* Source;
        Affine Transform;
        Look Inherited;
        Rect Bounds;
    };

    struct Batch {
        const void* Key = nullptr;
        Rect Clip;
        Rect Bounds;
        std::vector<Item> Items;

        bool Overlaps(const Rect& bounds) const;
    };

    struct State {
        Look Inherited;
        Vec2 Shift{0};
        Rect Clip;
    };

    void Collect(const Object& object, State state);
    void Add(const Item& item, const Rect& clip);

    LayerMask _layers;

    /// Only the first `_batchCount` are in use; the rest keep their memory.
    std::vector<Batch> _batches;
    std::size_t _batchCount = 0;
};

} // namespace engine::ui

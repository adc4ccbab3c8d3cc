/*
 * Draws a tree of boxes with fewer texture changes. `Collect` walks the tree from back to front,
 * passing tint, shift and clip down, and `Add` sorts each visible graphic into a batch. `Paint`
 * then draws the batches in order. An item may move to an earlier batch only where this does not
 * change what covers what.
 */
#include "engine/ui/Painter.h"

#include "engine/drawing/DrawList.h"

#include <algorithm>

namespace engine::ui {

namespace {

constexpr Color PressedShade{0.82f, 0.82f, 0.82f, 1};
constexpr Vec2 PressedShift{0, -4};

/// How many batches an item may pass on its way to one with its texture.
constexpr std::size_t MaxLookBack = 12;

} // namespace

void Painter::Paint(DrawList& list, const Object& root, LayerMask layers) {
    _layers = layers;
    // Only the count is reset; the batches keep their memory for reuse. Those beyond the count
    // hold stale items and must not be drawn.
    _batchCount = 0;

    const Rect visible = list.VisibleArea();
    Collect(root, {.Clip = visible});

    for (const Batch& batch : std::span(_batches).first(_batchCount)) {
        const bool isClipped = batch.Clip != visible;
        if (isClipped) list.PushClip(batch.Clip);
        for (const Item& item : batch.Items) item.Source->Draw(list, item.Transform, item.Inherited);
        if (isClipped) list.PopClip();
    }
}

// `state` is a copy, so changes reach the object's children but not its siblings.
void Painter::Collect(const Object& object, State state) {
    if (const Box* box = object.Get<Box>()) {
        if (box->Alpha <= 0) return;

        state.Inherited.Tint.A *= box->Alpha;
        state.Inherited.IsGreyed |= box->IsGreyed;
        if (box->IsPressedIn) {
            state.Inherited.Tint = state.Inherited.Tint * PressedShade;
            // The objects themselves do not move, so the shift is carried down separately and
            // added to each transform. Pressed boxes within each other add up.
            state.Shift += object.LocalToWorld().Direction(PressedShift);
        }

        Affine transform = object.LocalToWorld();
        transform.Origin += state.Shift;
        const Rect bounds = transform * box->LocalRect();
        const bool isInView = bounds.Overlaps(state.Clip);

        if (Graphic* graphic = box->GetGraphic(); graphic && isInView && _layers.Contains(object.GetLayer())) {
            Add({graphic, transform, state.Inherited, bounds.Intersection(state.Clip)}, state.Clip);
        }
        if (box->ClipsChildren) {
            // Only a clipping box ends the branch here, as children of others may reach into view
            // from outside their parent.
            if (!isInView) return;
            state.Clip = state.Clip.Intersection(transform * box->LocalRect().Grown(Vec2(-box->ClipInset)));
        }
    }

    for (const Object* child : object.Children()) {
        if (child->IsActiveSelf()) Collect(*child, state);
    }
}

void Painter::Add(const Item& item, const Rect& clip) {
    const void* key = item.Source->BatchKey(item.Inherited);

    // With items of textures A, B and A, the third joins the first batch if it overlaps nothing in
    // B's, giving two batches instead of three. If it does overlap, the search stops, or it would
    // be drawn beneath B.
    for (std::size_t passed = 0; passed < std::min(_batchCount, MaxLookBack); ++passed) {
        Batch& batch = _batches[_batchCount - 1 - passed];
        // Tested before the overlap, since an item added at the end of a batch still covers the
        // earlier ones.
        if (batch.Key == key && batch.Clip == clip) {
            batch.Bounds = batch.Bounds.Union(item.Bounds);
            batch.Items.push_back(item);
            return;
        }
        if (batch.Overlaps(item.Bounds)) break;
    }

    if (_batchCount == _batches.size()) _batches.emplace_back();
    Batch& batch = _batches[_batchCount++];
    batch.Key = key;
    batch.Clip = clip;
    batch.Bounds = item.Bounds;
    // Replaces what an earlier `Paint` left in a reused batch.
    batch.Items.assign(1, item);
}

bool Painter::Batch::Overlaps(const Rect& bounds) const {
    // The joint bounds are a quick first test, but may span gaps: items at 0 to 10 and 90 to 100
    // give 0 to 100, which 40 to 50 overlaps without touching either.
    return Bounds.Overlaps(bounds) &&
           std::ranges::any_of(Items, [&](const Item& item) { return item.Bounds.Overlaps(bounds); });
}

} // namespace engine::ui

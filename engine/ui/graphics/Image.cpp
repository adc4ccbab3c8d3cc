/*
 * Draws a sprite or a plain rectangle by mode. The area to fill and the window that cuts it are
 * kept apart, so a partial fill or an overhang is cut off, not squeezed.
 */
#include "engine/ui/graphics/Image.h"

#include "engine/drawing/DrawList.h"
#include "engine/drawing/Sprite.h"

#include <algorithm>

namespace engine::ui {

void Image::SetSprite(const Sprite* sprite) {
    // Only `Fit` takes its size from the sprite, so other modes need no new layout.
    if (std::exchange(_sprite, sprite) != sprite && Mode == ImageMode::Fit) GetBox().Invalidate();
}

Extent Image::Measure(Axis axis) {
    return {0, _sprite && Mode == ImageMode::Fit ? _sprite->Size()[axis] : 0};
}

void Image::Draw(DrawList& list, const Affine& transform, const Look& look) {
    const Rect rect = Mode == ImageMode::Fit ? ContentRect() : GetBox().LocalRect();
    const Color color = GetColor() * look.Tint;

    Rect window = rect;
    // A fill of 0.25 on a width of 200 leaves a window of 50.
    if (FillAmount) window.Max.x = Lerp(rect.Min.x, rect.Max.x, std::clamp(*FillAmount, 0.f, 1.f));
    if (window.Width() <= 0 || window.Height() <= 0) return;

    if (Mode == ImageMode::Solid) return list.AddRect(window, transform, color);

    const Sprite* sprite = ShownSprite(look);
    if (!sprite) return;
    if (Mode == ImageMode::Stretch) return list.AddSliced(*sprite, rect, transform, color, BorderScale, window);

    const Vec2 ratios = rect.Size() / sprite->Size();
    // A 100 by 50 sprite in a 200 by 200 box has ratios 2 and 4: `Fit` draws it 200 by 100,
    // `Cover` 400 by 200.
    const float scale = Mode == ImageMode::Fit ? std::min(ratios.x, ratios.y) : std::max(ratios.x, ratios.y);
    list.AddStretched(*sprite, Rect::FromCenter(rect.Center(), sprite->Size() * scale), transform, color, window);
}

const void* Image::BatchKey(const Look& look) const {
    const Sprite* sprite = ShownSprite(look);
    // Uses the same choice of sprite as `Draw`, so the key matches what is drawn.
    return sprite ? sprite->Page.get() : nullptr;
}

const Sprite* Image::ShownSprite(const Look& look) const {
    return _sprite && (IsGreyscale || look.IsGreyed) ? &_sprite->Greyscale() : _sprite;
}

} // namespace engine::ui

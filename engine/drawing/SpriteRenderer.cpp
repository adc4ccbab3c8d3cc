/*
 * Queues the sprite, or its grey twin, for drawing, and nothing when there is none.
 */
#include "engine/drawing/SpriteRenderer.h"

#include "engine/drawing/DrawList.h"

namespace engine {

void SpriteRenderer::Draw(DrawList& list, const Affine& transform, Color tint) {
    if (_sprite) list.AddSprite(IsGreyscale ? _sprite->Greyscale() : *_sprite, transform, tint);
}

} // namespace engine

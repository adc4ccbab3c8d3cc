/*
 * Shows one sprite in its own or no colour, keeping a plain pointer, so the sprite must outlive
 * it.
 */
#pragma once

#include "engine/drawing/Renderer.h"
#include "engine/drawing/Sprite.h"

namespace engine {

class SpriteRenderer final : public Renderer {
public:
    explicit SpriteRenderer(const Sprite* sprite = nullptr) : _sprite(sprite) {}

    /// Null shows nothing.
    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite) { _sprite = sprite; }

    Rect LocalBounds() const override { return _sprite ? _sprite->Frame : Rect{}; }

    // The grey twin is made by the first draw that finds this set.
    bool IsGreyscale = false;

protected:
    void Draw(DrawList& list, const Affine& transform, Color tint) override;

private:
    const Sprite* _sprite;
};

} // namespace engine

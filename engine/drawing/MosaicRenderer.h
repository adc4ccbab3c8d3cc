#pragma once

#include "engine/drawing/Renderer.h"

#include <memory>
#include <vector>

namespace engine {

struct Sprite;

/// Many sprites that never move against each other, such as a layer of a map, in the order in which they are drawn.
struct Mosaic {
    struct Piece {
        const Sprite* Picture;
        Affine Transform;
        Rect Covered;
    };

    void Add(const Sprite& sprite, const Affine& transform);

    std::vector<Piece> Pieces;
    Rect Covered;
    /// What lies outside it is cut off.
    std::optional<Rect> Window;
};

class MosaicRenderer final : public Renderer {
public:
    explicit MosaicRenderer(std::shared_ptr<const Mosaic> mosaic) : _mosaic(std::move(mosaic)) {}

    const Mosaic& GetMosaic() const { return *_mosaic; }
    Rect LocalBounds() const override { return _mosaic->Window.value_or(_mosaic->Covered); }

protected:
    void Draw(DrawList& list, const Affine& transform, Color tint) override;

private:
    std::shared_ptr<const Mosaic> _mosaic;
};

} // namespace engine

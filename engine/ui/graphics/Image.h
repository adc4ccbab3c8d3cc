#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace engine {
struct Sprite;
}

namespace engine::ui {

enum class ImageMode {
    /// Over the whole box; as a nine-slice if the sprite has a border.
    Stretch,
    /// As large as fits, in its own proportions. It asks for its own size.
    Fit,
    /// Over the whole box, in its own proportions; what juts out is cut off.
    Cover,
    /// The box in plain colour, without a sprite.
    Solid,
};

/// Shows a sprite, or nothing while it has none.
class Image : public Graphic {
public:
    ImageMode Mode = ImageMode::Stretch;

    /// Scales a nine-slice's border.
    float BorderScale = 1;

    /// With a value, only that fraction is drawn, from the left.
    std::optional<float> FillAmount;

    bool IsGreyscale = false;

    const Sprite* GetSprite() const { return _sprite; }
    void SetSprite(const Sprite* sprite);

    Extent Measure(Axis axis) override;
    void Draw(DrawList& list, const Affine& transform, const Look& look) override;
    const void* BatchKey(const Look& look) const override;

private:
    const Sprite* ShownSprite(const Look& look) const;

    const Sprite* _sprite = nullptr;
};

} // namespace engine::ui

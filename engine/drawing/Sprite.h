#pragma once

#include "engine/base/Math.h"
#include "engine/drawing/Image.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class Texture;

/// The widths of the edges that a nine-slice keeps unstretched.
struct SpriteBorder {
    float Left = 0, Top = 0, Right = 0, Bottom = 0;

    bool operator==(const SpriteBorder&) const = default;
};

/// A region of a texture with a size in world units. All its rectangles are measured from its pivot.
/// The sprites of `Assets` live as long as the engine, so a plain pointer to one is safe.
struct Sprite {
    /// A sprite that shows all of the texture, a unit to a pixel, about its centre.
    static Sprite Of(std::shared_ptr<Texture> texture);

    /// The key that it was loaded by.
    std::string Key;
    std::shared_ptr<Texture> Page;

    /// The whole rectangle, empty margins included.
    Rect Frame;
    /// The part of the frame that the texture holds.
    Rect Drawn;
    /// The texture coordinates of `Drawn.Min` and `Drawn.Max`; v is 0 at the top of the texture.
    Rect Uv;

    SpriteBorder Border;
    /// Whether the artist chose the pivot.
    bool HasPivot = false;
    /// The convex outline of what is solid in it.
    std::vector<Vec2> Outline;

    Vec2 Size() const { return Frame.Size(); }
    bool HasBorder() const { return Border != SpriteBorder{}; }

    /// Where it lies on its page.
    PixelRect Region() const;

    /// The same sprite without colour, on a small texture of its own.
    const Sprite& Greyscale() const;

    /// Made by `Greyscale` when first asked for.
    mutable std::shared_ptr<const Sprite> GreyTwin;
};

} // namespace engine

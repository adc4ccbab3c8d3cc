/*
 * Makes sprites from whole textures, and grey twins that are built on first request and then kept.
 * Greyscale gives the twin a page of its own, cut to the sprite's region, while its frame stays
 * the same.
 */
#include "engine/drawing/Sprite.h"

#include "engine/drawing/Texture.h"

#include <cmath>

namespace engine {

namespace {

// Min is the lower left corner, where v is 1, so the height is negative.
constexpr Rect WholeTexture{{0, 1}, {1, 0}};

} // namespace

Sprite Sprite::Of(std::shared_ptr<Texture> texture) {
    const Rect frame = Rect::FromCenter({0, 0}, Vec2(texture->Width(), texture->Height()));
    return {.Page = std::move(texture), .Frame = frame, .Drawn = frame, .Uv = WholeTexture};
}

PixelRect Sprite::Region() const {
    const auto pixels = [](float share, int of) {
        return static_cast<int>(std::lround(share * static_cast<float>(of)));
    };
    // The top row comes from Max.y: v from 0.75 to 0.25 on a page 100 high gives Y 25 and height
    // 50.
    return {pixels(Uv.Min.x, Page->Width()), pixels(Uv.Max.y, Page->Height()), pixels(Uv.Width(), Page->Width()),
            pixels(-Uv.Height(), Page->Height())};
}

const Sprite& Sprite::Greyscale() const {
    if (GreyTwin) return *GreyTwin;

    const PixelRect region = Region();
    auto twin = std::make_shared<Sprite>(*this);
    twin->Uv = WholeTexture;
    twin->Page = std::make_shared<Texture>(region.Width, region.Height, [page = Page, region] {
        // The result holds on to the page, so that the other sprites greyed in this frame find it loaded.
        struct Greyed {
            std::shared_ptr<const Image> Source;
            Image Result;
        };
        const auto source = page->Pixels();
        const auto greyed = std::make_shared<Greyed>(source, source->Crop(region));
        greyed->Result.DrainColor();
        // Points at the result but shares ownership of the whole struct, source included.
        return std::shared_ptr<const Image>(greyed, &greyed->Result);
    });
    GreyTwin = std::move(twin);
    return *GreyTwin;
}

} // namespace engine

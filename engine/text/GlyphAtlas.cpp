/*
 * Draws each glyph once for every raster size and outline step, and keeps it on a texture page.
 * Get looks it up by a packed key and has Pack place a missing one. Pack fills a page in shelves,
 * left to right and then downward, and writes only to the newest page.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/drawing/Texture.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr int PageSize = 1024;
constexpr std::size_t MaxPages = 6;
constexpr float MaxPixelsPerEm = 160;
constexpr float OutlineStepsPerEm = 64;

/// Blank pixels round a glyph, which filtering reads.
constexpr int Gap = 1;

/// Small text is drawn at its exact size. Larger text shares sizes, so that a zoom does not flood the atlas.
int RasterSize(float pixelsPerEm) {
    // The steps round up, so a glyph is at most slightly shrunk below the upper limit: 33 becomes
    // 36, 70 becomes 80, and 160 stays as it is.
    const int size = static_cast<int>(std::lround(std::fmin(std::fmax(pixelsPerEm, 4.f), MaxPixelsPerEm)));
    const int step = size <= 32 ? 1 : size <= 64 ? 4 : 16;
    return (size + step - 1) / step * step;
}

} // namespace

GlyphAtlas::GlyphAtlas(const Font& font) : _font(font) {}

GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::Glyph& GlyphAtlas::Get(char32_t character, float pixelsPerEm, float outline) {
    const int size = RasterSize(pixelsPerEm);
    const auto outlineSteps = static_cast<std::uint64_t>(std::lround(outline * OutlineStepsPerEm));

    // The character takes the low 32 bits, the size the next 16 and the outline the rest. An
    // outline of 0.05 em is 3.2 steps and is filed under 3.
    const auto [entry, isNew] = _glyphs.try_emplace(outlineSteps << 48 | std::uint64_t(size) << 32 | character);
    if (isNew) entry->second = Pack(_font.Rasterize(character, size, outline * size), size);
    return entry->second;
}

void GlyphAtlas::Trim() {
    if (_pages.size() <= MaxPages) return;
    // Glyphs point into the pages, so both go together, and references from Get end here. The pen
    // needs no reset, as Pack does that when there is no page.
    _glyphs.clear();
    _pages.clear();
}

GlyphAtlas::Glyph GlyphAtlas::Pack(const GlyphBitmap& bitmap, int pixelsPerEm) {
    const int width = bitmap.Width + 2 * Gap;
    const int height = bitmap.Height + 2 * Gap;
    // A blank or a glyph too big for a page gets a null Page and takes no room.
    if (bitmap.Coverage.empty() || std::max(width, height) > PageSize) return {};

    if (_x + width > PageSize) {
        _x = 0;
        // The next shelf starts below the tallest glyph of this one.
        _y += std::exchange(_shelfHeight, 0);
    }
    if (_pages.empty() || _y + height > PageSize) {
        _pages.push_back(std::make_unique<Texture>(PageSize, PageSize, Texture::Kind::Editable));
        _x = _y = _shelfHeight = 0;
    }

    Image& image = _pages.back()->Edit();
    auto coverage = bitmap.Coverage.begin();
    for (int y = 0; y < bitmap.Height; ++y) {
        for (int x = 0; x < bitmap.Width; ++x) image.At(_x + Gap + x, _y + Gap + y) = Pixel::Coverage(*coverage++);
    }

    // With Top 20 and 20 rows, height is 22 and the lower edge lies at -1, one blank pixel below
    // the baseline.
    const Vec2 lowerLeft(bitmap.Left - Gap, bitmap.Top + Gap - height);
    const auto em = static_cast<float>(pixelsPerEm);
    // Area runs upward but texture rows run downward, so the lower left corner takes the larger
    // vertical coordinate.
    const Glyph glyph{_pages.back().get(),
                      {lowerLeft / em, (lowerLeft + Vec2(width, height)) / em},
                      {Vec2(_x, _y + height) / float{PageSize}, Vec2(_x + width, _y) / float{PageSize}}};
    _x += width;
    _shelfHeight = std::max(_shelfHeight, height);
    return glyph;
}

} // namespace engine

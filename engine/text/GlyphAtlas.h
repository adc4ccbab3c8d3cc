#pragma once

#include "engine/base/Math.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

class Font;
class Texture;
struct GlyphBitmap;

/// The letters that have been drawn so far, each at about the size it has on screen, packed into textures.
class GlyphAtlas {
public:
    struct Glyph {
        /// Null for a blank.
        const Texture* Page = nullptr;
        /// In ems from the pen.
        Rect Area;
        Rect Uv;
    };

    explicit GlyphAtlas(const Font& font);
    ~GlyphAtlas();

    /// The outline is in ems.
    const Glyph& Get(char32_t character, float pixelsPerEm, float outline);

    /// Starts afresh if too much has gathered. To be called between frames only.
    void Trim();

private:
    Glyph Pack(const GlyphBitmap& bitmap, int pixelsPerEm);

    const Font& _font;
    std::vector<std::unique_ptr<Texture>> _pages;
    std::unordered_map<std::uint64_t, Glyph> _glyphs;
    int _x = 0;
    int _y = 0;
    int _shelfHeight = 0;
};

} // namespace engine

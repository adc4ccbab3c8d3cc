/*
 * Reads a typeface through FreeType, measures its characters in ems and draws them as coverage
 * bitmaps. Measuring loads glyphs in unscaled font units, while drawing first sets a pixel size.
 * Both go through Face::Load and share the face's single glyph slot, so whatever a load yields
 * must be read before the next one.
 */
#include "engine/text/Font.h"

#include "engine/base/Finally.h"
#include "engine/text/Utf8.h"

// clang-format off
#include <ft2build.h>
#include <freetype/freetype.h>
#include <freetype/ftstroke.h>
// clang-format on

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

struct Font::Face {
    FT_Library Library = nullptr;
    FT_Face Glyphs = nullptr;
    FT_Stroker Stroker = nullptr;

    ~Face() {
        // Closing the library also frees the face, so Glyphs needs no call of its own.
        FT_Stroker_Done(Stroker);
        FT_Done_FreeType(Library);
    }

    bool Load(char32_t character, FT_Int32 flags) const {
        FT_UInt index = FT_Get_Char_Index(Glyphs, character);
        // FreeType gives index 0 for a character that the font lacks.
        if (index == 0) index = FT_Get_Char_Index(Glyphs, utf8::ReplacementMark);
        return FT_Load_Glyph(Glyphs, index, flags) == 0;
    }

    float ToEms(FT_Pos units) const { return static_cast<float>(units) / Glyphs->units_per_EM; }
};

Font::Font(const std::filesystem::path& file) : _face(std::make_unique<Face>()) {
    const bool isOpen = FT_Init_FreeType(&_face->Library) == 0 &&
                        FT_New_Face(_face->Library, file.c_str(), 0, &_face->Glyphs) == 0 &&
                        FT_Stroker_New(_face->Library, &_face->Stroker) == 0;
    if (!isOpen || !_face->Load(U'H', FT_LOAD_NO_SCALE)) {
        throw std::runtime_error("Cannot read the font " + file.string());
    }

    // With capitals 0.7 em high, the baseline is (1.22 + 0.7) / 2 = 0.96, which leaves 0.26 em
    // both above and below them. The height of the H must be read before the loop below loads
    // other glyphs.
    _baseline = (LineHeight + _face->ToEms(_face->Glyphs->glyph->metrics.height)) / 2;
    for (char32_t character = 0; character < _asciiAdvances.size(); ++character)
        _asciiAdvances[character] = LoadAdvance(character);
}

Font::~Font() = default;

float Font::Advance(char32_t character) const {
    if (character < _asciiAdvances.size()) return _asciiAdvances[character];

    const auto [entry, isNew] = _advances.try_emplace(character, 0.f);
    // A glyph that fails to load is remembered with an advance of 0 and not tried again.
    if (isNew) entry->second = LoadAdvance(character);
    return entry->second;
}

float Font::LoadAdvance(char32_t character) const {
    return _face->Load(character, FT_LOAD_NO_SCALE) ? _face->ToEms(_face->Glyphs->glyph->metrics.horiAdvance) : 0.f;
}

GlyphBitmap Font::Rasterize(char32_t character, int pixelsPerEm, float outline) const {
    constexpr float StepsPerPixel = 64;

    FT_Set_Pixel_Sizes(_face->Glyphs, 0, pixelsPerEm);
    FT_Glyph glyph = nullptr;
    if (!_face->Load(character, FT_LOAD_NO_HINTING) || FT_Get_Glyph(_face->Glyphs->glyph, &glyph) != 0) return {};
    // Captured by reference, because stroking and rendering below each put a new glyph in place of
    // the old one.
    const Finally release([&] { FT_Done_Glyph(glyph); });

    if (outline > 0) {
        // The stroker takes its radius in 64ths of a pixel, so an outline of 1.5 pixels becomes
        // 96.
        FT_Stroker_Set(_face->Stroker, std::lround(outline * StepsPerPixel), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        // False picks the outer border, which makes the letter grow; true frees the glyph that it
        // replaces.
        FT_Glyph_StrokeBorder(&glyph, _face->Stroker, false, true);
    }
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0) return {};

    const auto& drawn = *reinterpret_cast<FT_BitmapGlyph>(glyph);
    const FT_Bitmap& pixels = drawn.bitmap;
    GlyphBitmap result{drawn.left, drawn.top, static_cast<int>(pixels.width), static_cast<int>(pixels.rows), {}};
    for (std::ptrdiff_t y = 0; y < result.Height; ++y) {
        // Pitch is the distance in bytes between rows and may exceed the width, so rows are copied
        // one by one without their padding.
        const std::uint8_t* row = pixels.buffer + y * pixels.pitch;
        result.Coverage.insert(result.Coverage.end(), row, row + result.Width);
    }
    return result;
}

} // namespace engine

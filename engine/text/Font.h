#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine {

/// How far a letter covers each pixel, the top row first.
struct GlyphBitmap {
    /// From the pen to the upper left corner, with y upward.
    int Left = 0, Top = 0;
    int Width = 0, Height = 0;
    std::vector<std::uint8_t> Coverage;
};

/// A typeface. Its measures are in ems and hold at every size, so a layout does not depend on the screen.
/// A character that it lacks is drawn as a replacement mark.
class Font {
public:
    static constexpr float LineHeight = 1.22f;

    /// Throws an error that names the file if it is no font.
    explicit Font(const std::filesystem::path& file);
    ~Font();

    float Advance(char32_t character) const;

    /// From the top of a line down to its baseline, such that capitals and digits stand in the middle.
    float Baseline() const { return _baseline; }

    /// With an `outline`, the letter is grown by that many pixels all round.
    GlyphBitmap Rasterize(char32_t character, int pixelsPerEm, float outline) const;

private:
    struct Face;

    float LoadAdvance(char32_t character) const;

    std::unique_ptr<Face> _face;
    float _baseline = 1;
    /// Measured when the font is read, so that a frame in which a countdown shows a new digit makes nothing.
    std::array<float, 128> _asciiAdvances{};
    mutable std::unordered_map<char32_t, float> _advances;
};

} // namespace engine

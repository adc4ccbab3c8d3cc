#pragma once

#include "engine/base/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

/// Colours are premultiplied by alpha everywhere in memory, so filtering never drags a dark fringe into an edge.
struct Pixel {
    std::uint8_t R = 0, G = 0, B = 0, A = 0;

    static Pixel From(Color color);

    /// White, as far as a glyph covers the pixel.
    static constexpr Pixel Coverage(std::uint8_t alpha) { return {alpha, alpha, alpha, alpha}; }

    bool operator==(const Pixel&) const = default;
};

/// A region of an image. Rows are counted from the top.
struct PixelRect {
    int X = 0, Y = 0, Width = 0, Height = 0;
};

/// Pixels in memory, the top row first.
class Image {
public:
    Image() = default;

    /// A transparent image.
    Image(int width, int height);

    /// Throws an error that names the file if it cannot be read.
    static Image Load(const std::filesystem::path& file);
    void SavePng(const std::filesystem::path& file) const;

    int Width() const { return _width; }
    int Height() const { return _height; }

    Pixel& At(int x, int y) { return _pixels[static_cast<std::size_t>(y) * _width + x]; }
    const Pixel& At(int x, int y) const { return _pixels[static_cast<std::size_t>(y) * _width + x]; }

    /// Beyond the image's edges, the region repeats them.
    Image Crop(PixelRect region) const;

    void DrainColor();

    /// Half as wide and half as high, each pixel the mean of the four that it covers; an odd last row or column
    /// is dropped.
    Image Halved() const;

private:
    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace engine

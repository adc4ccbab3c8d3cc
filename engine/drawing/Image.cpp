/*
 * Reads and writes PNG files and makes altered copies of images, keeping colours premultiplied in
 * memory. Load multiplies by alpha once after decoding, and SavePng divides it out again on a
 * copy, as PNG stores straight colours. Halved, Crop and DrainColor work on the premultiplied
 * values directly.
 */
#include "engine/drawing/Image.h"

#include <fmt/core.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// At four bytes a pixel, this caps a loaded image at 256 MiB.
constexpr png_uint_32 MaxSide = 8192;

// Runs over every pixel of every page, where the sanitizers' checks would cost seconds.
[[clang::no_sanitize("address", "undefined")]] void Premultiply(Pixel* pixel, const Pixel* end) {
    for (; pixel != end; ++pixel) {
        const int alpha = pixel->A;
        if (alpha == 255) continue;

        // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255 = 100.
        pixel->R = static_cast<std::uint8_t>((pixel->R * alpha + 127) / 255);
        pixel->G = static_cast<std::uint8_t>((pixel->G * alpha + 127) / 255);
        pixel->B = static_cast<std::uint8_t>((pixel->B * alpha + 127) / 255);
    }
}

[[clang::no_sanitize("address", "undefined")]] void Unpremultiply(Pixel* pixel, const Pixel* end) {
    for (; pixel != end; ++pixel) {
        const int alpha = pixel->A;
        // Alpha 0 would divide by zero, and its colour is already lost.
        if (alpha == 255 || alpha == 0) continue;

        // 100 at alpha 128 gives 25564 / 128 = 199, so a 200 that was premultiplied may come back
        // one lower. The cap catches channels greater than their alpha.
        for (std::uint8_t* channel : {&pixel->R, &pixel->G, &pixel->B}) {
            *channel = static_cast<std::uint8_t>(std::min(255, (*channel * 255 + alpha / 2) / alpha));
        }
    }
}

} // namespace

Pixel Pixel::From(Color color) {
    // Written so that a NaN reads as 0.
    const auto unit = [](float value) { return value > 0 ? std::min(value, 1.f) : 0; };
    // Alpha stays a float here, so each channel is rounded only once: {1, 0.5, 0, 0.5} has alpha
    // 127.5 and becomes 128, 64, 0, 128.
    const float alpha = unit(color.A) * 255;
    const auto channel = [&](float value) { return static_cast<std::uint8_t>(std::lround(unit(value) * alpha)); };
    return {channel(color.R), channel(color.G), channel(color.B), channel(1)};
}

Image::Image(int width, int height)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height) {}

Image Image::Load(const std::filesystem::path& file) {
    png_image png{.version = PNG_IMAGE_VERSION};
    const auto failure = [&](const char* reason) {
        // The message is copied before the image is freed, as the reason may point into it.
        std::runtime_error error(fmt::format("{}: {}", file.string(), reason));
        png_image_free(&png);
        return error;
    };

    if (!png_image_begin_read_from_file(&png, file.c_str())) throw failure(png.message);
    // Checked before the pixels are allocated, since the size comes from the file's header.
    if (png.width > MaxSide || png.height > MaxSide) throw failure("the image is too large");

    // Set after the header is read, this makes libpng convert whatever the file holds to four
    // bytes a pixel, as in Pixel.
    png.format = PNG_FORMAT_RGBA;
    Image image(static_cast<int>(png.width), static_cast<int>(png.height));
    if (!png_image_finish_read(&png, nullptr, image._pixels.data(), 0, nullptr)) throw failure(png.message);

    Premultiply(image._pixels.data(), image._pixels.data() + image._pixels.size());
    return image;
}

void Image::SavePng(const std::filesystem::path& file) const {
    std::vector<Pixel> straight = _pixels;
    Unpremultiply(straight.data(), straight.data() + straight.size());

    png_image png{.version = PNG_IMAGE_VERSION,
                  .width = static_cast<png_uint_32>(_width),
                  .height = static_cast<png_uint_32>(_height),
                  .format = PNG_FORMAT_RGBA,
                  .flags = PNG_IMAGE_FLAG_FAST};
    if (!png_image_write_to_file(&png, file.c_str(), 0, straight.data(), 0, nullptr)) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), png.message));
    }
}

Image Image::Halved() const {
    Image half(std::max(_width / 2, 1), std::max(_height / 2, 1));
    // The clamp matters only for a side of one pixel, where column or row 1 reads 0 again. At
    // width 5 the half is 2 wide and reads columns 0 to 3.
    const auto at = [this](int x, int y) -> const Pixel& {
        return At(std::min(x, _width - 1), std::min(y, _height - 1));
    };
    for (int y = 0; y < half._height; ++y) {
        for (int x = 0; x < half._width; ++x) {
            const Pixel& a = at(2 * x, 2 * y);
            const Pixel& b = at(2 * x + 1, 2 * y);
            const Pixel& c = at(2 * x, 2 * y + 1);
            const Pixel& d = at(2 * x + 1, 2 * y + 1);
            const auto mean = [](int p, int q, int r, int s) {
                return static_cast<std::uint8_t>((p + q + r + s + 2) / 4);
            };
            half.At(x, y) = {mean(a.R, b.R, c.R, d.R), mean(a.G, b.G, c.G, d.G), mean(a.B, b.B, c.B, d.B),
                             mean(a.A, b.A, c.A, d.A)};
        }
    }
    return half;
}

Image Image::Crop(PixelRect region) const {
    Image cropped(region.Width, region.Height);
    for (int y = 0; y < region.Height; ++y) {
        for (int x = 0; x < region.Width; ++x) {
            cropped.At(x, y) = At(std::clamp(region.X + x, 0, _width - 1), std::clamp(region.Y + y, 0, _height - 1));
        }
    }
    return cropped;
}

void Image::DrainColor() {
    for (Pixel& pixel : _pixels) {
        // The weights add up to 256, so white stays 255 and the result never exceeds the greatest
        // channel, which keeps it valid as a premultiplied colour.
        const auto luma = static_cast<std::uint8_t>((pixel.R * 77 + pixel.G * 150 + pixel.B * 29) / 256);
        pixel = {luma, luma, luma, pixel.A};
    }
}

} // namespace engine

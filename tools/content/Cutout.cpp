/*
 * Turns a drawing's SVG into trimmed pixel rectangles, one for each part, and keeps them
 * LZ4-compressed in a cache file. CutOut tries the cache first; a missing or damaged file leads to
 * Render, whose result is written back. Render draws a part on a canvas the size of the whole
 * drawing and Trim cuts out the ink, so X and Y place the cutout in the drawing.
 */
#include "tools/content/Cutout.h"

#include <librsvg/rsvg.h>
#include <lz4.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <numbers>

namespace content {

namespace {

using engine::Image;
using engine::Vec2;

/// Transparent pixels kept around the ink, so that an edge stays soft when the sprite is drawn much smaller.
constexpr int Margin = 3;

// Least alpha, out of 255, at which a pixel counts towards the outline; fainter ones may lie
// outside it.
constexpr int SolidAlpha = 170;
// Directions tried by Outline, 15 degrees apart, and so the most points it can return.
constexpr int OutlineCorners = 24;

/// What precedes each cutout's compressed pixels in a cache file.
struct CacheHeader {
    // Stored as raw bytes, so a change of layout must come with a new FormatVersion, or old cache
    // files would be misread.
    int X, Y, Width, Height, Bytes;
};

int ByteCount(const Image& image) {
    return image.Width() * image.Height() * static_cast<int>(sizeof(engine::Pixel));
}

// Frees the error, and copies its message first because the text goes with it. Accepts null, for a
// call that failed without saying why.
[[noreturn]] void Throw(GError* error) {
    const std::string message = error ? error->message : "it cannot be rendered";
    g_clear_error(&error);
    throw std::runtime_error(message);
}

/// `canvas` holds premultiplied 0xAARRGGBB.
Cutout Trim(const std::vector<std::uint32_t>& canvas, int width, int height) {
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = &canvas[static_cast<std::size_t>(y) * width];
        int first = 0, last = width - 1;
        while (first < width && row[first] == 0) ++first;
        if (first == width) continue;
        while (row[last] == 0) --last;

        left = std::min(left, first);
        right = std::max(right, last);
        top = std::min(top, y);
        bottom = y;
    }
    if (bottom < 0) return {};

    // With ink in columns 1 to 10 of a canvas 100 wide, X is max(1 - 3, 0) = 0 and the width is
    // min(10 + 1 + 3, 100) - 0 = 14.
    Cutout cutout{.X = std::max(left - Margin, 0), .Y = std::max(top - Margin, 0)};
    cutout.Pixels =
        Image(std::min(right + 1 + Margin, width) - cutout.X, std::min(bottom + 1 + Margin, height) - cutout.Y);
    for (int y = 0; y < cutout.Pixels.Height(); ++y) {
        for (int x = 0; x < cutout.Pixels.Width(); ++x) {
            const std::uint32_t argb = canvas[static_cast<std::size_t>(cutout.Y + y) * width + cutout.X + x];
            const auto channel = [argb](int shift) { return static_cast<std::uint8_t>(argb >> shift); };
            cutout.Pixels.At(x, y) = {channel(16), channel(8), channel(0), channel(24)};
        }
    }
    return cutout;
}

std::vector<Cutout> Render(const Drawing& drawing) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> svg(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(drawing.Svg.data()), drawing.Svg.size(), &error),
        g_object_unref);
    if (!svg) Throw(error);

    const RsvgRectangle viewport{0, 0, static_cast<double>(drawing.Width), static_cast<double>(drawing.Height)};
    std::vector<Cutout> cutouts;
    std::vector<std::uint32_t> canvas;
    for (const auto& part : drawing.Parts) {
        canvas.assign(static_cast<std::size_t>(drawing.Width) * drawing.Height, 0);
        cairo_surface_t* surface =
            cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(canvas.data()), CAIRO_FORMAT_ARGB32,
                                                drawing.Width, drawing.Height, drawing.Width * 4);
        cairo_t* cairo = cairo_create(surface);
        const std::string layer = "#" + part.Id;
        // A part without an id stands for the whole document, which a null layer renders.
        const bool rendered =
            rsvg_handle_render_layer(svg.get(), cairo, part.Id.empty() ? nullptr : layer.c_str(), &viewport, &error);
        // Released before Throw can leave the function, and before Trim reads the pixels that the
        // surface draws into.
        cairo_destroy(cairo);
        cairo_surface_destroy(surface);
        if (!rendered) Throw(error);

        cutouts.push_back(Trim(canvas, drawing.Width, drawing.Height));
    }
    return cutouts;
}

std::string Compress(const std::vector<Cutout>& cutouts) {
    std::string bytes;
    for (const Cutout& cutout : cutouts) {
        const Image& image = cutout.Pixels;
        CacheHeader header{cutout.X, cutout.Y, image.Width(), image.Height(), 0};
        std::string block(LZ4_compressBound(ByteCount(image)), '\0');
        // An empty cutout is stored as a bare header with Bytes 0: it has no pixel (0, 0) to point
        // at, and leaving it out would shift the parts after it.
        if (!cutout.IsEmpty()) {
            header.Bytes = LZ4_compress_default(reinterpret_cast<const char*>(&image.At(0, 0)), block.data(),
                                                ByteCount(image), static_cast<int>(block.size()));
        }
        bytes.append(reinterpret_cast<const char*>(&header), sizeof header).append(block, 0, header.Bytes);
    }
    return bytes;
}

/// Stops at the first cutout that is damaged.
std::vector<Cutout> Decompress(std::string_view bytes, const Drawing& drawing) {
    std::vector<Cutout> cutouts;
    for (CacheHeader header{}; bytes.size() >= sizeof header; bytes.remove_prefix(header.Bytes)) {
        std::memcpy(&header, bytes.data(), sizeof header);
        bytes.remove_prefix(sizeof header);

        const auto within = [](int value, std::ptrdiff_t limit) { return value >= 0 && value <= limit; };
        // These sizes come from the file, so they are checked before memory is allocated and
        // before Bytes is used to advance.
        if (!within(header.Width, drawing.Width) || !within(header.Height, drawing.Height) ||
            !within(header.Bytes, std::ssize(bytes))) {
            break;
        }

        Image image(header.Width, header.Height);
        const int size = ByteCount(image);
        // The reader is given the block's length, checked against what is left, and needs no terminator.
        if (size > 0 && LZ4_decompress_safe(bytes.data(), // NOLINT(bugprone-suspicious-stringview-data-usage)
                                            reinterpret_cast<char*>(&image.At(0, 0)), header.Bytes, size) != size) {
            break;
        }
        cutouts.push_back({header.X, header.Y, std::move(image)});
    }
    return cutouts;
}

} // namespace

std::vector<Vec2> Cutout::Outline() const {
    std::vector<Vec2> rim;
    for (int y = 0; y < Pixels.Height(); ++y) {
        int first = 0, last = Pixels.Width() - 1;
        while (first <= last && Pixels.At(first, y).A < SolidAlpha) ++first;
        while (first < last && Pixels.At(last, y).A < SolidAlpha) --last;
        if (first > last) continue;

        // Adds the corners of the row's solid span, measured at pixel edges: with X 10 and Y 5,
        // solid pixels 3 to 6 of row 2 give x 13 and 17 at y 7 and 8.
        for (const int edge : {y, y + 1})
            rim.insert(rim.end(), {Vec2(X + first, Y + edge), Vec2(X + last + 1, Y + edge)});
    }
    if (rim.empty()) return {};

    // The farthest point in each of a few directions: convex, in order and short.
    std::vector<Vec2> outline;
    for (int corner = 0; corner < OutlineCorners; ++corner) {
        // The quarter step starts at 3.75 degrees, which keeps the directions off the axes, where
        // points along a straight side would tie. A solid rectangle yields just its four corners,
        // since repeated points are dropped.
        const float angle = (static_cast<float>(corner) + 0.25f) * 2 * std::numbers::pi_v<float> / OutlineCorners;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        const Vec2 farthest = std::ranges::max(rim, {}, [&](Vec2 point) { return glm::dot(point, direction); });
        if (std::ranges::count(outline, farthest) == 0) outline.push_back(farthest);
    }
    return outline;
}

std::vector<Cutout> CutOut(const Drawing& drawing, const fs::path& cacheFile) {
    if (fs::exists(cacheFile)) {
        auto cached = Decompress(ReadFile(cacheFile), drawing);
        // A damaged file gives fewer cutouts than parts and is rendered anew. Whether it is out of
        // date is not tested here: the caller puts the drawing's fingerprint in the file name.
        if (cached.size() == drawing.Parts.size()) return cached;
    }

    auto cutouts = Render(drawing);
    WriteFile(cacheFile, Compress(cutouts));
    return cutouts;
}

} // namespace content

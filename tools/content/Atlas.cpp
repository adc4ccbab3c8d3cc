/*
 * Packs the cutouts of rendered drawings into PNG pages and writes a JSON description for each
 * drawing that says where its pixels lie and where they appear in the world. `WriteAtlas` collects
 * the cutouts, `WritePages` fills page after page until none is waiting, and the describing
 * functions then look up each place. Cutouts are identified by their address throughout, so the
 * drawings must not be copied or moved between packing and describing. Packing counts in blocks;
 * places and regions are in pixels.
 */
#include "tools/content/Atlas.h"

#include <boost/json/serialize.hpp>
#include <boost/json/value.hpp>
#include <fmt/core.h>

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace content {

namespace {

namespace json = boost::json;
using engine::Image;
using engine::Vec2;

/// A texel of the smallest mipmap covers this many pixels each way. Cutouts lie on that grid, with a block of padding
/// all round, so that neighbours never mix.
constexpr int Block = 4;
// A page is normally at most 4096 pixels each way; only a single cutout that is larger with its
// padding makes it exceed that.
constexpr int MaxPageBlocks = 4096 / Block;

struct Place {
    std::string Page;
    int PageWidth = 0, PageHeight = 0;
    int X = 0, Y = 0;
};

int PaddedBlocks(int pixels) {
    // Rounds up to whole blocks and adds one on each side: 10 pixels take 3 + 2 = 5 blocks, or 20
    // pixels.
    return (pixels + Block - 1) / Block + 2;
}

/// Takes from `waiting` what fits on one page that is about square.
std::vector<stbrp_rect> FillPage(std::vector<stbrp_rect>& waiting) {
    constexpr double Slack = 1.1;
    double area = 0;
    int width = 0, height = MaxPageBlocks;
    for (const stbrp_rect& rect : waiting) {
        area += rect.w * rect.h;
        width = std::max(width, rect.w);
        height = std::max(height, rect.h);
    }
    // A hundred cutouts of 5 by 5 blocks have an area of 2500; with the slack that makes the
    // square root of 2750, so 52 blocks. The widest cutout sets the lower bound. The height is
    // left generous, since `WritePages` crops the page to what is used.
    width = std::max(width, std::min(static_cast<int>(std::sqrt(area * Slack)), MaxPageBlocks));

    stbrp_context packer;
    // With at least as many nodes as the width, the packer need not round widths up to save nodes.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, height, nodes.data(), width);
    stbrp_pack_rects(&packer, waiting.data(), static_cast<int>(waiting.size()));

    const auto isPacked = [](const stbrp_rect& rect) { return rect.was_packed != 0; };
    std::vector<stbrp_rect> packed;
    std::ranges::copy_if(waiting, std::back_inserter(packed), isPacked);
    // What did not fit waits for the next page. The page is at least as large as the largest
    // cutout in each direction, so every call places something and the loop in `WritePages` ends.
    std::erase_if(waiting, isPacked);
    return packed;
}

/// The padding repeats the edge pixels, so that tiles and nine-slices meet without a seam.
void Paste(const Image& image, const stbrp_rect& blocks, Image& page) {
    for (int y = 0; y < blocks.h * Block; ++y) {
        for (int x = 0; x < blocks.w * Block; ++x) {
            // Clamping gives the padding its color. An image 10 pixels wide fills 20 columns: 0 to
            // 3 repeat its first column, 4 to 13 are the image, and 14 to 19 repeat its last.
            page.At(blocks.x * Block + x, blocks.y * Block + y) =
                image.At(std::clamp(x - Block, 0, image.Width() - 1), std::clamp(y - Block, 0, image.Height() - 1));
        }
    }
}

std::map<const Cutout*, Place> WritePages(const std::string& name, const std::vector<const Cutout*>& cutouts,
                                          const fs::path& output, std::vector<std::string>& files) {
    std::vector<stbrp_rect> waiting;
    waiting.reserve(cutouts.size());
    for (const Cutout* cutout : cutouts) {
        // The id is the index into `cutouts`. It leads back to the pixels after the rectangles
        // have been spread over pages.
        waiting.push_back({.id = static_cast<int>(waiting.size()),
                           .w = PaddedBlocks(cutout->Pixels.Width()),
                           .h = PaddedBlocks(cutout->Pixels.Height())});
    }

    std::map<const Cutout*, Place> places;
    for (int number = 0; !waiting.empty(); ++number) {
        const auto packed = FillPage(waiting);
        int width = 0, height = 0;
        for (const stbrp_rect& rect : packed) {
            width = std::max(width, (rect.x + rect.w) * Block);
            height = std::max(height, (rect.y + rect.h) * Block);
        }

        const std::string file = fmt::format("Atlases/{}-{}.png", name, number);
        Image page(width, height);
        for (const stbrp_rect& rect : packed) {
            Paste(cutouts[rect.id]->Pixels, rect, page);
            // The place points past the block of padding, at the first real pixel. The shared
            // blank cutout may be packed more than once; its last place wins, and any would do, as
            // the pixels are equal.
            places[cutouts[rect.id]] = {file, width, height, (rect.x + 1) * Block, (rect.y + 1) * Block};
        }
        fs::create_directories((output / file).parent_path());
        page.SavePng(output / file);
        files.push_back(file);
    }
    return places;
}

json::object DescribeSprite(const Drawing& drawing, const Cutout& cutout, const Place& place) {
    const Vec2 pivot = drawing.Pivot.value_or(drawing.ViewBox.Center());
    // Scales pixels to the view box, measures from the pivot and turns y upwards. With a view box
    // from 0 to 100, a drawing 200 pixels square and the pivot at (50, 50), pixel (0, 0) becomes
    // (-50, 50) and pixel (200, 100) becomes (50, 0).
    const auto toWorld = [&](Vec2 pixel) {
        const Vec2 point = drawing.ViewBox.Min + pixel * drawing.ViewBox.Size() / Vec2(drawing.Width, drawing.Height);
        return Vec2(point.x - pivot.x, pivot.y - point.y);
    };
    const auto rect = [&](int x, int y, int width, int height) {
        // As y is turned over, the lower edge in pixels gives the minimum and the upper edge the
        // maximum.
        const Vec2 min = toWorld(Vec2(x, y + height)), max = toWorld(Vec2(x + width, y));
        return json::array{min.x, min.y, max.x, max.y};
    };

    json::array outline;
    for (const Vec2 corner : cutout.Outline()) outline.insert(outline.end(), {toWorld(corner).x, toWorld(corner).y});

    const int width = cutout.Pixels.Width(), height = cutout.Pixels.Height();
    // "region" is in pixels of the page. "frame" covers the whole drawing and "drawn" only the
    // cutout, both in world units around the pivot.
    json::object sprite{{"page", place.Page},
                        {"pageSize", {place.PageWidth, place.PageHeight}},
                        {"region", {place.X, place.Y, width, height}},
                        {"frame", rect(0, 0, drawing.Width, drawing.Height)},
                        {"drawn", rect(cutout.X, cutout.Y, width, height)},
                        {"hasPivot", drawing.Pivot.has_value()},
                        {"outline", outline}};
    if (!drawing.Border.empty()) sprite["border"] = json::array(drawing.Border.begin(), drawing.Border.end());
    return sprite;
}

json::object DescribeFigure(const RenderedDrawing& figure, const std::map<const Cutout*, Place>& places) {
    json::array parts;
    for (std::size_t i = 0; i < figure.Cutouts.size(); ++i) {
        // Cutouts and parts run in parallel, so index `i` must mean the same part in both.
        const Drawing::Part& part = figure.Source->Parts[i];
        const Cutout& cutout = figure.Cutouts[i];
        json::object description{{"id", part.Id},
                                 {"parent", part.Parent},
                                 {"pivot", {part.Pivot.x, -part.Pivot.y}},
                                 {"alpha", part.Alpha},
                                 {"glows", part.Glows}};
        // A part without pixels keeps its entry without a sprite, so that children can still name
        // it as their parent. The sprite is measured from the drawing's pivot, not from the
        // part's.
        if (!cutout.IsEmpty()) description["sprite"] = DescribeSprite(*figure.Source, cutout, places.at(&cutout));
        parts.push_back(std::move(description));
    }
    return {{"parts", parts}};
}

} // namespace

std::vector<std::string> WriteAtlas(const std::string& name, const std::vector<RenderedDrawing>& drawings,
                                    const fs::path& output) {
    // A blank sprite still needs a place on a page; a bare joint does not.
    std::vector<const Cutout*> cutouts;
    // Its address serves as a key in `places`, so it must live until the last description is
    // written.
    const Cutout blank{0, 0, Image(1, 1)};
    const auto stored = [&](const Cutout& cutout) { return cutout.IsEmpty() ? &blank : &cutout; };
    for (const auto& drawing : drawings) {
        for (const Cutout& cutout : drawing.Cutouts) {
            if (!cutout.IsEmpty() || !drawing.Source->IsFigure) cutouts.push_back(stored(cutout));
        }
    }

    std::vector<std::string> files;
    const auto places = WritePages(name, cutouts, output, files);
    for (const auto& drawing : drawings) {
        const Drawing& source = *drawing.Source;
        // Page names come first in the result, then the descriptions in the order of the drawings,
        // all relative to `output`.
        files.push_back(source.Key + (source.IsFigure ? ".figure.json" : ".sprite.json"));

        // A drawing that is not a figure is described by its first cutout alone, so it must have
        // at least one, even if empty.
        const Cutout* only = source.IsFigure ? nullptr : stored(drawing.Cutouts[0]);
        WriteFile(output / files.back(), json::serialize(only ? DescribeSprite(source, *only, places.at(only))
                                                              : DescribeFigure(drawing, places)));
    }
    return files;
}

} // namespace content

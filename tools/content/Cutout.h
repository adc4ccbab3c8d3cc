#pragma once

#include "engine/drawing/Image.h"
#include "tools/content/Drawing.h"

namespace content {

/// The pixels of one part of a drawing, without its empty margins. An empty part has no pixels.
struct Cutout {
    /// Where it lies in the whole drawing.
    int X = 0, Y = 0;
    engine::Image Pixels;

    bool IsEmpty() const { return Pixels.Width() == 0; }

    /// The convex outline of its solid pixels, in pixels of the whole drawing.
    std::vector<engine::Vec2> Outline() const;
};

/// One cutout for each of the drawing's parts. They are read from the cache file, or rendered and written to it.
std::vector<Cutout> CutOut(const Drawing& drawing, const fs::path& cacheFile);

} // namespace content

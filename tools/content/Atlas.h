#pragma once

#include "tools/content/Cutout.h"

namespace content {

struct RenderedDrawing {
    const Drawing* Source = nullptr;
    std::vector<Cutout> Cutouts;
};

/// Packs the drawings into as few pages as will hold them, and writes the pages and each drawing's description
/// (`<key>.sprite.json` or `<key>.figure.json`, in the engine's coordinates). Returns the files' paths below `output`.
std::vector<std::string> WriteAtlas(const std::string& name, const std::vector<RenderedDrawing>& drawings,
                                    const fs::path& output);

} // namespace content

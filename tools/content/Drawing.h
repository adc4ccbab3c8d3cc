#pragma once

#include "engine/base/Math.h"
#include "tools/content/Files.h"

#include <optional>
#include <vector>

namespace content {

/// A sprite or a figure, read from its SVG but not yet rendered. Coordinates are the file's: y runs down.
struct Drawing {
    struct Part {
        /// Empty for the one part of a sprite.
        std::string Id;
        std::string Parent;
        engine::Vec2 Pivot{0};
        float Alpha = 1;
        bool Glows = false;
    };

    /// `file` is a path below the content folder. Throws if the drawing breaks a rule of the format.
    static Drawing Read(const fs::path& contentFolder, const fs::path& file, float folderScale);

    std::string File;
    std::string Key;
    bool IsFigure = false;

    engine::Rect ViewBox;
    std::optional<engine::Vec2> Pivot;
    /// Left, top, right, bottom.
    std::vector<float> Border;
    std::vector<Part> Parts;

    /// The size in pixels.
    int Width = 0, Height = 0;
    /// The document, with all that it borrows.
    std::string Svg;
    std::string Fingerprint;
};

} // namespace content

#pragma once

#include "engine/drawing/Sprite.h"

#include <optional>

namespace engine {

/// A drawing in jointed parts. Everything is measured from the figure's origin, at rest.
class Figure {
public:
    struct Part {
        std::string Name;
        std::string Parent;
        Vec2 Pivot{0};
        float Alpha = 1;
        bool Glows = false;
        /// None for a bare joint.
        std::optional<Sprite> Picture;
    };

    struct Joint {
        int Part;
        int Parent;
    };

    /// The parts in drawing order; "root" is put before them. Throws unless all their parents lead to it.
    explicit Figure(std::vector<Part> parts);

    const std::vector<Part>& Parts() const { return _parts; }
    std::optional<int> IndexOf(std::string_view part) const;

    /// One for each part but the root, each after that of its parent.
    const std::vector<Joint>& Joints() const { return _joints; }

    /// Around what shows at rest, or around all parts if nothing does.
    const Rect& RestBounds() const { return _restBounds; }

    /// The convex outline of what is solid at rest.
    const std::vector<Vec2>& Outline() const { return _outline; }

private:
    void Measure();

    std::vector<Part> _parts;
    std::vector<Joint> _joints;
    Rect _restBounds;
    std::vector<Vec2> _outline;
};

} // namespace engine

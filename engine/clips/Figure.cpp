/*
 * Links a flat list of parts into a tree by their parents' names, then measures it at rest. The
 * root goes in at index 0 and joints are listed breadth first, so that parents precede their
 * children, which `Measure` relies on.
 */
#include "engine/clips/Figure.h"

#include "engine/physics/Geometry.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Figure::Figure(std::vector<Part> parts) : _parts(std::move(parts)) {
    _parts.insert(_parts.begin(), Part{.Name = "root"});

    const auto joinChildren = [this](int parent) {
        for (int part = 1; part < std::ssize(_parts); ++part) {
            if (_parts[part].Parent == _parts[parent].Name) _joints.push_back({part, parent});
        }
    };
    joinChildren(0);
    // The list of joints is its own queue and grows while it is walked. The size check ends the
    // walk when repeated names, such as a second "root" under the root, would feed it for ever.
    for (std::size_t i = 0; i < _joints.size() && _joints.size() < _parts.size(); ++i) joinChildren(_joints[i].Part);
    // Four parts, root included, need three joints. A part that the root cannot reach leaves too
    // few.
    if (_joints.size() + 1 != _parts.size()) throw std::invalid_argument("the parts do not form a tree");

    Measure();
}

std::optional<int> Figure::IndexOf(std::string_view part) const {
    const auto found = std::ranges::find(_parts, part, &Part::Name);
    return found == _parts.end() ? std::nullopt : std::optional(static_cast<int>(found - _parts.begin()));
}

void Figure::Measure() {
    std::vector<bool> shows(_parts.size(), true);
    std::vector<Vec2> allCorners, shownCorners, solid;
    for (const auto [index, parent] : _joints) {
        const Part& part = _parts[index];
        // A part hidden at rest hides everything below it.
        shows[index] = shows[parent] && part.Alpha > 0;
        if (!part.Picture) continue;

        const auto corners = {part.Picture->Drawn.Min, part.Picture->Drawn.Max};
        allCorners.insert(allCorners.end(), corners);
        if (!shows[index]) continue;

        shownCorners.insert(shownCorners.end(), corners);
        if (!part.Glows) solid.insert(solid.end(), part.Picture->Outline.begin(), part.Picture->Outline.end());
    }
    // A figure that is wholly invisible at rest is measured by all its pictures instead.
    _restBounds = BoundsOf(shownCorners.empty() ? allCorners : shownCorners);
    _outline = ConvexHull(std::move(solid));
}

} // namespace engine

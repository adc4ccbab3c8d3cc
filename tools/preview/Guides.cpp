/*
 * Draws collider outlines and position crosses over a picture. Each collider becomes one or more
 * closed paths in its own space, which are taken to the screen through its object's transform and
 * the main camera, so a main camera must exist.
 */
#include "tools/preview/Guides.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawList.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Object.h"

#include <cmath>
#include <numbers>

namespace preview {

namespace {

using namespace engine;

constexpr float LineWidth = 1.5f;
constexpr float CrossArm = 9;
constexpr int RoundCorners = 48;

// Any collider that is neither a polygon nor a box is treated as round and rebuilt from its
// bounds.
std::vector<PolygonCollider::Path> PathsOf(const Collider& collider) {
    if (const auto* polygon = dynamic_cast<const PolygonCollider*>(&collider)) return polygon->Paths();

    const Rect box = collider.LocalBounds();
    if (dynamic_cast<const BoxCollider*>(&collider))
        return {{box.Min, {box.Max.x, box.Min.y}, box.Max, {box.Min.x, box.Max.y}}};

    // A circle is a capsule without a straight part.
    const float radius = std::min(box.Width(), box.Height()) / 2;
    PolygonCollider::Path path;
    for (int corner = 0; corner < RoundCorners; ++corner) {
        // The half step starts at 3.75 degrees and keeps directions off the axes, where a sign of
        // zero would put the point at neither end of a capsule.
        const float angle = (static_cast<float>(corner) + 0.5f) * 2 * std::numbers::pi_v<float> / RoundCorners;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        // Each point goes round the arc centre on its own side. Bounds of 4 by 10 give a radius of
        // 2 and centres 3 above and below the middle; bounds of 6 by 6 give a single centre.
        path.push_back(box.Center() + glm::sign(direction) * (box.Size() / 2.f - radius) + direction * radius);
    }
    return {path};
}

void DrawCross(DrawList& list, const Object& object, Color color) {
    const Vec2 at = Camera::Main()->WorldToScreenPoint(object.Position());
    // The arms are added after the change to screen coordinates, so a cross keeps its size at any
    // zoom.
    for (const Vec2 arm : {Vec2(CrossArm, 0), Vec2(0, CrossArm)}) list.AddLine(at - arm, at + arm, LineWidth, color);
}

} // namespace

void DrawGuides(DrawList& list, const Object& object) {
    object.ForEachInChildren<Collider>([&](const Collider& collider) {
        const Affine toScreen = Camera::Main()->WorldToScreen() * collider.GetObject().LocalToWorld();
        for (const auto& path : PathsOf(collider)) {
            for (std::size_t i = 0; i < path.size(); ++i) {
                // The remainder joins the last point to the first and so closes the outline.
                list.AddLine(toScreen * path[i], toScreen * path[(i + 1) % path.size()], LineWidth,
                             Color::Hex(0xff00ff));
            }
        }
    });

    DrawCross(list, object, Color::Hex(0xff2020));
    for (const Object* child : object.Children()) {
        if (!child->Tag.empty()) DrawCross(list, *child, Color::Hex(0x00ffff));
    }
}

} // namespace preview

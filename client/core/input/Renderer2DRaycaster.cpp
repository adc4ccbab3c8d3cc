/*
 * Turns a screen point into a world point and appends one result for each collider kept there,
 * with its object's draw order and depth. The results are not sorted here.
 */
#include "client/core/input/Renderer2DRaycaster.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/Renderer.h"
#include "engine/physics/Physics.h"

namespace client {

using namespace engine;

void Renderer2DRaycaster::Raycast(Vec2 screenPosition, std::vector<RaycastResult>& results) {
    const auto* camera = GetObject().Get<Camera>();
    if (!camera || !camera->PixelArea().Contains(screenPosition)) return;

    const Vec2 point = camera->ScreenToWorldPoint(screenPosition);
    auto hits = Physics::Current().CollidersAt(point, camera->CullingMask & EventMask);
    // first() must not ask for more than the span holds, hence the minimum: 3 hits with a limit of
    // 5 stay 3.
    if (MaxRayIntersections > 0) hits = hits.first(std::min(hits.size(), MaxRayIntersections));

    for (const Collider* collider : hits) {
        Object& object = collider->GetObject();
        const auto* renderer = object.Get<Renderer>();
        // An object without a renderer still takes part, with the default place.
        const Sorted::Place place = renderer ? renderer->GetDrawOrder().Outer : Sorted::Place();
        results.push_back({
            .Target = object,
            .SortingLayer = place.Rank,
            .SortingOrder = place.Order,
            .Distance = object.Position().z - GetObject().Position().z,
            .WorldPosition = Vec3(point, 0),
        });
    }
}

} // namespace client

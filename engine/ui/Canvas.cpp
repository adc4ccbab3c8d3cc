/*
 * Finds what lies under a screen point in a tree of boxes, and relates canvas units to pixels.
 * `Raycast` takes the point back through `ToScreen` and searches from the root for at most one
 * target. A canvas is registered with the `UiSystem` while enabled, and a screen canvas also
 * refits its root box to the screen.
 */
#include "engine/ui/Canvas.h"

#include "engine/drawing/Camera.h"
#include "engine/drawing/Graphics.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <ranges>

namespace engine::ui {

namespace {

// Searches depth first, children before the object itself, as they lie over it. An inactive object
// or one that lets taps through shuts out its whole branch; a layer that is not shown rules out
// only the object itself.
Object* TopmostTarget(Object& object, Vec2 point, LayerMask layers) {
    const Box* box = object.Get<Box>();
    if (!object.IsActiveSelf() || (box && box->LetsTapsThrough)) return nullptr;

    // Reads `box` unchecked, so both uses test it first.
    const auto isInside = [&] { return box->LocalRect().Contains(object.LocalToWorld().Inverse() * point); };
    if (box && box->ClipsChildren && !isInside()) return nullptr;

    for (Object* child : object.Children() | std::views::reverse) {
        if (Object* target = TopmostTarget(*child, point, layers)) return target;
    }
    return box && box->IsTapTarget && layers.Contains(object.GetLayer()) && isInside() ? &object : nullptr;
}

} // namespace

void Canvas::Raycast(Vec2 screenPosition, std::vector<RaycastResult>& results) {
    const Vec2 point = ToScreen().Inverse() * screenPosition;
    if (Object* target = TopmostTarget(GetObject(), point, Layers())) {
        results.push_back({.Target = target, .WorldPosition = Vec3(point, 0)});
    }
}

void Canvas::OnEnable() {
    Raycaster::OnEnable();
    UiSystem::Current().AddCanvas(*this);
}

void Canvas::OnDisable() {
    Raycaster::OnDisable();
    UiSystem::Current().RemoveCanvas(*this);
}

float ScreenCanvas::Scale() {
    // The smaller ratio keeps the whole reference size visible: 1440 by 1080 gives 0.75 and 1, so
    // the scale is 0.75 and `FitScreen` makes the box 1920 by 1440 units.
    const Vec2 ratios = Graphics::Current().ScreenSize() / ReferenceSize;
    return std::min(ratios.x, ratios.y);
}

Affine ScreenCanvas::ToScreen() const {
    return Affine::From(Graphics::Current().ScreenSize() / 2.f, 0, Vec2(Scale()));
}

void ScreenCanvas::OnEnable() {
    Canvas::OnEnable();
    ListenWhileEnabled(Graphics::Current().ScreenResized, &ScreenCanvas::FitScreen);
    // The event tells only of later changes, so the present size is applied here.
    FitScreen();
}

void ScreenCanvas::FitScreen() {
    GetObject().GetOrAdd<Box>().SetSize(Graphics::Current().ScreenSize() / Scale());
}

WorldCanvas::WorldCanvas(Camera& camera) : _camera(camera) {}

Affine WorldCanvas::ToScreen() const {
    return _camera ? _camera->WorldToScreen() : Affine();
}

LayerMask WorldCanvas::Layers() const {
    return _camera && _camera->IsActiveAndEnabled() ? _camera->CullingMask : LayerMask();
}

} // namespace engine::ui

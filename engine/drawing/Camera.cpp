/*
 * Converts between world units and pixels for a camera centred on its object. The conversions
 * build on PixelArea, which is the target's full size or the camera's share of the screen.
 * OnEnable and OnDisable keep the list in Graphics that Main searches.
 */
#include "engine/drawing/Camera.h"

#include "engine/drawing/Graphics.h"
#include "engine/drawing/Texture.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace engine {

namespace {

/// Keeps the conversions finite while a size is zero.
constexpr float MinSize = 1e-3f;

} // namespace

Camera* Camera::Main() {
    Camera* main = nullptr;
    for (Camera* camera : Graphics::Current()._cameras) {
        // Cameras with a target are passed over; of equal depths, the first in the list wins.
        if (!camera->Target && (!main || camera->Depth < main->Depth)) main = camera;
    }
    return main;
}

Rect Camera::PixelArea() const {
    if (Target) return {{0, 0}, Vec2(Target->Width(), Target->Height())};

    const Vec2 screen = Graphics::Current().ScreenSize();
    const Vec2 corner = Viewport.Min * screen;
    // At least one pixel each way, so an empty viewport does not make Aspect divide by zero.
    return {corner, glm::max(Viewport.Max * screen, corner + 1.f)};
}

float Camera::Aspect() const {
    const Rect pixels = PixelArea();
    return pixels.Width() / pixels.Height();
}

Rect Camera::VisibleArea() const {
    return Rect::FromCenter(GetObject().Position(), Vec2(Aspect(), 1) * (2 * OrthographicSize));
}

Affine Camera::WorldToScreen() const {
    const Rect pixels = PixelArea();
    // An area 1080 pixels high with a size of 270 gives 2 pixels per unit.
    const float scale = pixels.Height() / (2 * std::max(OrthographicSize, MinSize));
    return {{scale, 0}, {0, scale}, pixels.Center() - Vec2(GetObject().Position()) * scale};
}

Vec2 Camera::ScreenToWorldPoint(Vec2 point) const {
    const Rect pixels = PixelArea();
    // Multiplies by the size, so a size of zero gives the camera's own position.
    return Vec2(GetObject().Position()) + (point - pixels.Center()) * (2 * OrthographicSize) / pixels.Height();
}

Vec2 Camera::ScreenToViewportPoint(Vec2 point) const {
    const Rect pixels = PixelArea();
    // Runs from 0 to 1 inside the camera's area and beyond that outside it.
    return (point - pixels.Min) / pixels.Size();
}

void Camera::OnEnable() {
    Graphics::Current()._cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Graphics::Current()._cameras, this);
}

} // namespace engine

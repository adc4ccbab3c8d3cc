#pragma once

#include "engine/input/Raycaster.h"

namespace engine {
class Camera;
}

namespace engine::ui {

/// The root of a tree of boxes, which it draws and picks from. Later siblings lie in front. Canvases are not nested,
/// and all lie over what the cameras draw.
class Canvas : public Raycaster {
public:
    /// From the world of its objects to screen pixels.
    virtual Affine ToScreen() const = 0;

    /// The object layers that it shows.
    virtual LayerMask Layers() const { return LayerMask::All(); }

    void Raycast(Vec2 screenPosition, std::vector<RaycastResult>& results) final;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

/// A canvas that covers the screen, with its origin in the middle. It is never smaller than the reference size: a
/// wider screen makes it wider, and a squarer one higher.
class ScreenCanvas final : public Canvas {
public:
    static constexpr Vec2 ReferenceSize{1920, 1080};

    /// A canvas with a higher order, from 0 up, lies in front.
    explicit ScreenCanvas(int order = 0) : _order(order) {}

    /// Pixels to a unit.
    static float Scale();

    Affine ToScreen() const override;
    int Priority() const override { return 2 + _order; }

protected:
    void OnEnable() override;

private:
    void FitScreen();

    int _order;
};

/// A canvas in the world, behind the screen canvases. Each child stands where its object is put.
class WorldCanvas final : public Canvas {
public:
    explicit WorldCanvas(Camera& camera);

    Affine ToScreen() const override;
    LayerMask Layers() const override;
    int Priority() const override { return 1; }

private:
    Handle<Camera> _camera;
};

} // namespace engine::ui

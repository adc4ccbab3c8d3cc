#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <memory>

namespace engine {

class Texture;

/// An orthographic view of the world, centred on its object. It sees all depths. Screen positions are in pixels from
/// the lower left corner.
class Camera final : public Component {
public:
    /// The enabled camera that is drawn first on the screen, or null.
    static Camera* Main();

    /// Half the height of the view, in world units.
    float OrthographicSize = 540;

    LayerMask CullingMask = LayerMask::All();

    /// Fills the view before anything is drawn.
    Color Background{0, 0, 0, 1};

    /// Cameras draw in rising order of depth.
    int Depth = 0;

    /// The part of the screen that it draws on, from 0 to 1 each way.
    Rect Viewport{{0, 0}, {1, 1}};

    /// A texture of the kind `Target` to draw on instead; `Sprite::Of` shows it.
    std::shared_ptr<Texture> Target;

    /// Its pixels on the screen, or all those of its target.
    Rect PixelArea() const;

    /// Width over height.
    float Aspect() const;

    /// The part of the world that it shows.
    Rect VisibleArea() const;

    Affine WorldToScreen() const;
    Vec2 WorldToScreenPoint(Vec2 point) const { return WorldToScreen() * point; }
    Vec2 ScreenToWorldPoint(Vec2 point) const;
    Vec2 ScreenToViewportPoint(Vec2 point) const;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

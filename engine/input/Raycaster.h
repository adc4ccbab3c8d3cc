#pragma once

#include "engine/input/PointerEventData.h"

#include <vector>

namespace engine {

/// Finds the objects under a pointer. The event system asks every enabled raycaster.
class Raycaster : public Component {
public:
    /// Appends a result for each object at the position, in screen pixels. The caller fills in `Module`.
    virtual void Raycast(Vec2 screenPosition, std::vector<RaycastResult>& results) = 0;

    /// Every hit of a raycaster with a higher priority comes first. The world's raycaster has 0.
    virtual int Priority() const { return 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine

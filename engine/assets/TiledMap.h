#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

/// Stands on the root of a map, in its middle. The map's layers and markers are the root's children.
class TiledMap final : public Component {
public:
    explicit TiledMap(Vec2 size) : _size(size) {}

    /// In world units.
    Vec2 Size() const { return _size; }

private:
    Vec2 _size;
};

} // namespace engine

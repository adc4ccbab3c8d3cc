#pragma once

#include "client/core/Namespaces.h"
#include "engine/injection/Pool.h"
#include "engine/scene/Component.h"

namespace client {

/// The diamond that marks a cell where a construction being placed overlaps something.
class LandCell final : public Component {
public:
    using Pool = engine::Pool<LandCell>;

    /// A diamond of one cell around the object's position, in the colour of a collision.
    static LandCell& Make(Object& parent);
};

} // namespace client

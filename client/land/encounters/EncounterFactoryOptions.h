#pragma once

#include "client/core/Namespaces.h"
#include "engine/base/Math.h"

#include <string>

namespace client {

/// How the encounters of a scene and the defenders of its producers look. Each scene that shows them binds one.
struct EncounterFactoryOptions {
    /// The effect played once over a figure as it shows up.
    std::string AppearAnimation = "appear";
    /// The icon shown where an encounter's own is missing.
    std::string DefaultIcon = "default";
    /// Of the icons over encounters.
    Vec2 IconScaleLand{0.5f, 0.5f};
    /// Of the defenders' icons of the world map's producers.
    Vec2 IconScaleWorld{0.75f, 0.75f};
};

} // namespace client

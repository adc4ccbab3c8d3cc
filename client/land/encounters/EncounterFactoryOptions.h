#pragma once

#include "client/core/Namespaces.h"
#include "engine/base/Math.h"

#include <string>

namespace client {

/// How the encounters of a scene and the defenders of its producers look. Each scene that shows them binds one.
struct EncounterFactoryOptions {
    /// The effect played once over a figure as it shows up.
    std::string AppearAnimation = "appear";
    /// The icon shown until an encounter's own has loaded, and where it is missing.
    std::string DefaultIcon = "default";
    /// What an icon is made from: a sprite, and a circle to tap it by.
    std::string IconTemplate = "Encounter/icon";
    /// Of the icons over encounters.
    Vec2 IconScaleLand{0.5f, 0.5f};
    /// Of the defenders' icons of the world map's producers.
    Vec2 IconScaleWorld{0.75f, 0.75f};
};

} // namespace client

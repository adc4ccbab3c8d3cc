#pragma once

#include "client/core/Namespaces.h"
#include "engine/injection/Pool.h"
#include "engine/scene/Component.h"

namespace client {

/// The sign over a building whose next level may be built now. The upgrade aspects take it from the land's pool.
class ReadyToUpgradeMark final : public Component {
public:
    using Pool = engine::Pool<ReadyToUpgradeMark>;

    static constexpr const char* Sprite = "Sprites/Mark/upgrade";

    /// The pool's template.
    static ReadyToUpgradeMark& Make(Object& parent);
};

} // namespace client

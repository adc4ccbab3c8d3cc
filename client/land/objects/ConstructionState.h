#pragma once

#include "engine/base/Event.h"
#include "engine/base/Math.h"

#include <cstdint>

namespace client {

/// Larger numbers win when several sources report a state.
enum class ConstructionState : std::int32_t { Idling = 0, Working = 1, Stopped = 2, Upgrading = 3 };

struct ConstructionStateComparer {
    static int Compare(ConstructionState x, ConstructionState y) {
        return static_cast<int>(x) < static_cast<int>(y) ? -1 : static_cast<int>(x) > static_cast<int>(y) ? 1 : 0;
    }
};

/// What a building's animation follows.
class IConstructionStateProvider {
public:
    virtual ~IConstructionStateProvider() = default;
    virtual ConstructionState GetState() const = 0;
    engine::Event<> StateChanged;
};

/// Where name plates, bubbles, pop-ups and the camera are placed.
class IBoundsProvider {
public:
    virtual engine::Bounds GetBounds() const = 0;

protected:
    ~IBoundsProvider() = default;
};

} // namespace client

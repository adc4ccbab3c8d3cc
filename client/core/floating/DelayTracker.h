#pragma once

#include "client/core/Namespaces.h"
#include "rules/grid/Vector2i.h"

#include <unordered_map>

namespace client {

/// Keeps, for each cell, the game time until which its next floating text must wait.
class DelayTracker {
public:
    /// In seconds; 0 when the cell is free.
    float GetDelay(Vector2i position);
    /// Postpones the cell until that many seconds from now.
    void SetDelay(Vector2i position, float time);

private:
    std::unordered_map<Vector2i, double> _postponeUntil;
};

} // namespace client

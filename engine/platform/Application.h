#pragma once

#include "engine/base/Ambient.h"

namespace engine {

/// What the game may ask of the frame loop.
class Application : public Ambient<Application> {
public:
    Application() = default;

    /// Frames a second at the most; 0 leaves the pace to the display.
    int TargetFrameRate = 0;

    /// The frame under way is the last.
    void Quit() { _isQuitting = true; }
    bool IsQuitting() const { return _isQuitting; }

private:
    bool _isQuitting = false;
};

} // namespace engine

#pragma once

#include "client/core/input/GestureHandlers.h"
#include "engine/input/InputModule.h"

namespace client {

/// Adds the two-finger pinch and the long press to the standard input.
class PinchInputModule final : public engine::InputModule {
public:
    /// Seconds for which a press must be held still.
    double LongPressTimeout = 0.5;

    void Process() override;

private:
    void ProcessPinch(const engine::Pointer& first, const engine::Pointer& second);
    void ProcessLongPress(const engine::Pointer& pointer);

    PinchEventData _pinch;
    /// When the last press began that became a long one.
    double _lastClickTime = 0;
    bool _isPinching = false;
};

} // namespace client

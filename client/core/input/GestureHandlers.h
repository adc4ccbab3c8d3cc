#pragma once

#include "engine/input/PointerEventData.h"

namespace client {

struct PinchEventData {
    /// By how many pixels the fingers have come closer in this frame.
    float PinchDelta = 0;
    engine::Vec2 position{0};
};

class IPinchHandler {
public:
    virtual void OnPinch(PinchEventData& event) = 0;

protected:
    ~IPinchHandler() = default;
};

class IEndPinchHandler {
public:
    virtual void OnEndPinch(PinchEventData& event) = 0;

protected:
    ~IEndPinchHandler() = default;
};

/// Only for a component whose object takes the press itself, by a click or pointer-down handler.
class IPointerLongPressHandler {
public:
    virtual void OnPointerLongPress(engine::PointerEventData& event) = 0;

protected:
    ~IPointerLongPressHandler() = default;
};

} // namespace client

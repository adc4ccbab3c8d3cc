#pragma once

#include "engine/input/Input.h"
#include "engine/input/PointerEventData.h"

#include <map>

namespace engine {

/// Turns the frame's input into presses, clicks, drags, scrolls and keystrokes, for the mouse and fingers alike.
/// Derive from it to recognise more.
class InputModule {
public:
    virtual ~InputModule() = default;

    /// Called by the event system once per frame.
    virtual void Process();

protected:
    /// The pointer's data with this frame's position and the object now under it.
    PointerEventData& GetPointerData(const Pointer& pointer);

    /// Ends the pointer's press and drag without a click.
    void Abandon(const Pointer& pointer);

private:
    void ProcessPointer(const Pointer& pointer);
    void Press(PointerEventData& event);
    void Drag(PointerEventData& event);
    void Release(PointerEventData& event);
    void ProcessScroll() const;
    void ProcessKeyboard() const;

    struct Tap {
        Handle<Object> Target;
        Vec2 Position{0};
        double Time = 0;
        int Count = 0;
    };

    std::map<long, PointerEventData> _pointers;
    Tap _lastTap;
};

} // namespace engine

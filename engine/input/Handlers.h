#pragma once

#include "engine/input/PointerEventData.h"

#include <string_view>

namespace engine {

// A component takes an event by deriving from its interface. Pointer events go to the first object, from the one
// under the pointer upward, that has an enabled component with that interface, and there to all such components.

class IPointerDownHandler {
public:
    virtual void OnPointerDown(PointerEventData& event) = 0;

    /// The press has ended, or has become another object's drag.
    virtual void OnPointerUp(PointerEventData&) {}

protected:
    ~IPointerDownHandler() = default;
};

class IPointerClickHandler {
public:
    /// Pressed and released over the same handler, with no drag between.
    virtual void OnPointerClick(PointerEventData& event) = 0;

protected:
    ~IPointerClickHandler() = default;
};

class IDragHandler {
public:
    virtual void OnBeginDrag(PointerEventData&) {}
    virtual void OnDrag(PointerEventData& event) = 0;
    virtual void OnEndDrag(PointerEventData&) {}

protected:
    ~IDragHandler() = default;
};

class IScrollHandler {
public:
    virtual void OnScroll(PointerEventData& event) = 0;

protected:
    ~IScrollHandler() = default;
};

/// A press selects the first such object from the pressed one upward, or nothing.
class ISelectHandler {
public:
    virtual void OnSelect() = 0;
    virtual void OnDeselect() = 0;

protected:
    ~ISelectHandler() = default;
};

/// The back key, pressed while this object is selected.
class ICancelHandler {
public:
    virtual void OnCancel() = 0;

protected:
    ~ICancelHandler() = default;
};

enum class Key { Back, Enter, Backspace, Delete, Left, Right, Up, Down, Home, End, Paste };

/// The keyboard, while this object is selected. The back key is then its own: `Input` does not report it.
class ITextInputHandler {
public:
    /// UTF-8, as the platform gave it.
    virtual void OnTextInput(std::string_view text) = 0;
    virtual void OnKey(Key key) = 0;

protected:
    ~ITextInputHandler() = default;
};

} // namespace engine

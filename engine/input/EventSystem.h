#pragma once

#include "engine/base/Ambient.h"
#include "engine/input/InputModule.h"
#include "engine/input/Raycaster.h"

#include <memory>
#include <vector>

namespace engine {

/// Knows what is under a point of the screen and which object is selected, and runs the input module.
class EventSystem : public Ambient<EventSystem> {
public:
    EventSystem() = default;

    /// How many pixels a press must move to become a drag.
    float DragThreshold = 10;

    void SetInputModule(std::unique_ptr<InputModule> module) { _module = std::move(module); }
    void Process();

    /// The topmost object at the position; its `Target` is empty when there is none.
    RaycastResult Pick(Vec2 screenPosition);

    Object* Selected() const { return _selected.Get(); }
    void SetSelected(Object* object);

    /// The selected object takes text.
    bool IsTyping() const;

    /// Selected whenever nothing else is, so that the back key always has a receiver.
    void SetDefaultSelected(Object* object);
    Object* DefaultSelected() const { return _defaultSelected.Get(); }

    void AddRaycaster(Raycaster& raycaster) { _raycasters.push_back(&raycaster); }
    void RemoveRaycaster(Raycaster& raycaster) { std::erase(_raycasters, &raycaster); }

private:
    std::unique_ptr<InputModule> _module = std::make_unique<InputModule>();
    std::vector<Raycaster*> _raycasters;
    std::vector<RaycastResult> _results;
    Handle<Object> _selected;
    Handle<Object> _defaultSelected;
};

} // namespace engine

#pragma once

#include "client/land/objects/Placeable.h"

#include <string_view>

namespace client {

class ObjectLevelManagerBase;

/// An object that only adorns a cell of the map; a tap on it does nothing.
class DummyObject final : public Placeable, public IPointerClickHandler {
public:
    class Factory;

    void SetGridPosition(Vector2i position) override;
    void OnPointerClick(PointerEventData&) override {}

private:
    Handle<ObjectLevelManagerBase> _levelManager;
};

/// Makes such objects under the scene's parent for them, each with the look its path names.
class DummyObject::Factory final {
public:
    Factory(Object& parent, ObjectLevelManagerBase& levelManager);

    /// A path without a look takes the default land entrance's.
    DummyObject& Create(std::string_view type, Vector2i position);

private:
    Handle<Object> _parent;
    Handle<ObjectLevelManagerBase> _levelManager;
};

} // namespace client

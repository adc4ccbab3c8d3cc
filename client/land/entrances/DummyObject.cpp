/*
 * Places decorative objects on grid cells and gives them a visual by type. The factory sets the
 * level manager before the position, because SetGridPosition can move the object only through that
 * manager's grid.
 */
#include "client/land/entrances/DummyObject.h"

#include "client/core/assets/ResourceManager.h"
#include "client/land/grid/AbstractGrid.h"
#include "client/land/level/ObjectLevelManagerBase.h"
#include "engine/assets/ObjectTemplate.h"

namespace client {

void DummyObject::SetGridPosition(Vector2i position) {
    Placeable::SetGridPosition(position);
    if (_levelManager) {
        GetObject().SetPosition(
            _levelManager->Grid().GridPointToWorldPoint(position, AbstractGrid::AnchorType::Default));
    }
}

DummyObject::Factory::Factory(Object& parent, ObjectLevelManagerBase& levelManager)
    : _parent(parent), _levelManager(levelManager) {}

DummyObject& DummyObject::Factory::Create(std::string_view type, Vector2i position) {
    Object& object = _parent->CreateChild("DummyObject");
    auto& dummy = object.Add<DummyObject>();
    dummy._levelManager = _levelManager;
    dummy.SetGridPosition(position);
    const ObjectTemplate* visual = ResourceManager::LoadDummyObject(type);
    // An unknown type falls back to the default entrance; if that is missing too, the object is
    // still returned, with no visual.
    if (!visual) visual = ResourceManager::LoadLandEntrance("default");
    if (visual) InstantiateVisual(*visual, object);
    return dummy;
}

} // namespace client

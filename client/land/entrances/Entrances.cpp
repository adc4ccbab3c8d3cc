/*
 * Creates three kinds of tappable objects on the map and turns taps on them into server requests.
 * The factories build the object, its look and, for dungeons and zone blockers, its collider, then
 * place it through the level manager's grid. Dungeons and land entrances ask for a land by their
 * id, while a zone blocker asks for its own removal. The handlers change nothing locally.
 */
#include "client/land/entrances/Entrances.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/geometry/Geometry.h"
#include "client/core/kit/Theme.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/land/grid/AbstractGrid.h"
#include "client/land/grid/LandGrid.h"
#include "client/land/level/LandLevelManager.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/drawing/MeshRenderer.h"
#include "engine/drawing/Sorting.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/physics/Collider.h"
#include "protocol/messages/Requests.h"
#include "rules/config/IConfigProvider.h"
#include "rules/land/LandPrototype.h"

namespace client {

using Anchor = AbstractGrid::AnchorType;

// Has to run before a tap, which uses the network manager unchecked. Until the level manager is
// set, SetGridPosition does not move the object and drags are ignored.
void Dungeon::Initialize(INetworkManager& networkManager, LandLevelManager& landLevelManager) {
    _networkManager = &networkManager;
    _landLevelManager = landLevelManager;
}

Dungeon::Factory::Factory(const IConfigProvider& configProvider, LandLevelManager& landLevelManager)
    : _configProvider(configProvider), _landLevelManager(landLevelManager) {}

Dungeon* Dungeon::Factory::Create(const LandDungeonItem& item) {
    const auto prototype = _configProvider.DungeonPrototypes().Get(item.type);
    // Checked before anything is created, so callers get null and no stray object for an unknown
    // type.
    if (!prototype) return nullptr;

    Object& object = _landLevelManager->GetObject().CreateChild(item.type);
    object.SetLayer(engine::Layer(Layer));
    // Its network manager and driver come from the scene.
    auto& dungeon = object.Add<Dungeon>();
    dungeon.SetGridPosition(item.pos);
    dungeon.Id = item.id;
    dungeon.Type = item.type;

    Object& icon = object.CreateChild("icon");
    icon.SetLayer(object.GetLayer());
    const Sprite* sprite = ResourceManager::LoadDungeonIcon(prototype->icon);
    if (!sprite) sprite = ResourceManager::LoadDungeonIcon("default");
    auto& renderer = icon.Add<SpriteRenderer>(sprite);
    renderer.SetSortingLayer(engine::SortingLayer(SortingLayer));
    // Sized from the renderer's bounds, so it has to follow the sprite for the tap area to match
    // the picture.
    icon.Add<BoxCollider>(renderer.LocalBounds());
    // The entrance is drawn as one piece, at its own place among the dungeons.
    auto& group = object.Add<engine::SortingGroup>();
    group.SetSortingLayer(engine::SortingLayer(SortingLayer));
    group.SetSortingOrder(0);
    return &dungeon;
}

void Dungeon::SetGridPosition(Vector2i position) {
    Placeable::SetGridPosition(position);
    // The grid point is turned into a world position, so the parent's own offset does not matter
    // here.
    if (_landLevelManager)
        GetObject().SetPosition(_landLevelManager->Grid().GridPointToWorldPoint(position, Anchor::Default));
}

void Dungeon::OnPointerClick(PointerEventData&) {
    _networkManager->SendRequest(LandRequest{.Id = Id});
}
// This and the next two handlers pass the drag on, so that one starting on a dungeon still reaches
// the level manager.
void Dungeon::OnBeginDrag(PointerEventData& event) {
    if (_landLevelManager) _landLevelManager->OnBeginDrag(event);
}
void Dungeon::OnDrag(PointerEventData& event) {
    if (_landLevelManager) _landLevelManager->OnDrag(event);
}
void Dungeon::OnEndDrag(PointerEventData& event) {
    if (_landLevelManager) _landLevelManager->OnEndDrag(event);
}

ZoneBlocker::Factory::Factory(Object& parent, GameController& gameController, INetworkManager& networkManager,
                              LandLevelManager& landLevelManager)
    : _parent(parent), _gameController(gameController), _networkManager(networkManager),
      _landLevelManager(landLevelManager) {}

// The blocker keeps a copy of the item in Config, which later supplies the id for the removal
// request.
ZoneBlocker& ZoneBlocker::Factory::Create(const LandZoneBlockerItem& item) {
    Object& object = _parent->CreateChild("ZoneBlocker");
    object.SetLayer(engine::Layer(Layer));
    // One land cell, stretched by the zone's size about its place: the layout that servers send is made for that.
    const Vec2 cell(static_cast<float>(LandGrid::GridElementSize.x), static_cast<float>(LandGrid::GridElementSize.y));
    auto& renderer = object.Add<MeshRenderer>(Cell::CreateMesh(cell.x, cell.y));
    renderer.Tint = kit::colors::Ink.WithAlpha(0.35f);
    renderer.SetSortingLayer(engine::SortingLayer(SortingLayer));
    // A diamond through the middle of the cell's four sides: a cell of 100 by 50 has corners (0,
    // 25), (-50, 0), (0, -25) and (50, 0).
    object.Add<PolygonCollider>(
        std::vector<PolygonCollider::Path>{{{0, cell.y / 2}, {-cell.x / 2, 0}, {0, -cell.y / 2}, {cell.x / 2, 0}}});
    // Scales the object instead of building a larger mesh: a size of 3 by 2 makes it three times
    // as wide and twice as high.
    object.SetLocalScale({static_cast<float>(item.Size.x), static_cast<float>(item.Size.y)});

    auto& blocker = object.Add<ZoneBlocker>();
    blocker._gameController = &_gameController;
    blocker._networkManager = &_networkManager;
    blocker._landLevelManager = _landLevelManager;
    blocker.Config = item;
    // Comes after the level manager is set, or the blocker would stay at its parent's origin.
    blocker.SetGridPosition(item.Pos);
    return blocker;
}

void ZoneBlocker::SetGridPosition(Vector2i position) {
    Placeable::SetGridPosition(position);
    // Keeps the stored item in step with the placement, so Config can be read for the current
    // cell.
    Config.Pos = position;
    if (_landLevelManager) {
        // Set as a local position, unlike the dungeon and the land entrance, so the result is
        // relative to the parent.
        GetObject().SetLocalPosition(_landLevelManager->Grid().GridPointToWorldPoint(position, Anchor::Default));
    }
}

void ZoneBlocker::RequestRemove() {
    // The blocker itself stays in place; this only sends the request.
    _networkManager->SendRequest(ZoneBlockerRemoveRequest{.Id = Config.Id});
}

void ZoneBlocker::OnPointerClick(PointerEventData&) {
    // A visitor's tap does nothing, since only the land's owner may ask for the removal.
    if (_gameController->IsCurrentLandOwner()) RequestRemove();
}

LandEntrance::Factory::Factory(Object& parent, INetworkManager& networkManager, ObjectLevelManagerBase& levelManager)
    : _parent(parent), _networkManager(networkManager), _levelManager(levelManager) {}

LandEntrance& LandEntrance::Factory::Create(const LandEntranceItem& item) {
    Object& object = _parent->CreateChild("LandEntrance");
    auto& entrance = object.Add<LandEntrance>();
    entrance._networkManager = &_networkManager;
    // Kept whole because a tap later needs its id.
    entrance._landEntranceItem = item;
    entrance._levelManager = _levelManager;
    entrance.SetGridPosition(item.Pos);
    const ObjectTemplate* visual = ResourceManager::LoadLandEntrance(item.Type);
    // An unknown type gets the default look; without that one either, the entrance is still placed
    // and returned, only without a visual.
    if (!visual) visual = ResourceManager::LoadLandEntrance("default");
    if (visual) InstantiateVisual(*visual, object);
    return entrance;
}

void LandEntrance::SetGridPosition(Vector2i position) {
    Placeable::SetGridPosition(position);
    if (_levelManager) GetObject().SetPosition(_levelManager->Grid().GridPointToWorldPoint(position, Anchor::Default));
}

void LandEntrance::OnPointerClick(PointerEventData&) {
    // The same kind of request as a dungeon's, here with the id from the stored item.
    _networkManager->SendRequest(LandRequest{.Id = _landEntranceItem.Id});
}

} // namespace client

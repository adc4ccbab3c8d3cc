/*
 * Runs a land's scene: it loads the map, puts buildings, encounters, dungeons and blocked zones on
 * it, and keeps them in step with the server's changes. `Initialize` comes first, `OnCreate`
 * subscribes, and `OnStart` launches the load, during which changes may already arrive.
 * `Constructions` and `Encounters` are the shared registries, keyed by id, in which the change
 * handlers, taps and collision marks look things up. Previews not yet confirmed wait in
 * `_pendingConstructions` until a server record replaces them or an error removes them.
 */
#include "client/land/level/LandLevelManager.h"

#include "client/core/camera/CameraController.h"
#include "client/core/loading/ProgressAggregator.h"
#include "client/core/loading/SceneLoader.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/network/RequestRefusal.h"
#include "client/core/services/QuestManager.h"
#include "client/core/state/GameController.h"
#include "client/land/entrances/Entrances.h"
#include "client/land/selection/SelectionTracker.h"
#include "client/land/ui/UIManager.h"
#include "engine/assets/Catalogue.h"
#include "engine/assets/TiledMap.h"
#include "engine/base/Log.h"
#include "engine/drawing/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/sound/Sound.h"
#include "rules/land/LandPrototype.h"
#include "rules/player/Player.h"
#include "rules/quests/QuestTasks.h"

#include <algorithm>
#include <cmath>

namespace client {

void LandLevelManager::Initialize(GameController& gameController, INetworkManager& networkManager, UIManager& uiManager,
                                  LandCell::Pool& landCellPool, Construction::Factory& constructionFactory,
                                  Encounter::Factory& encounterFactory, Dungeon::Factory& dungeonFactory,
                                  ZoneBlocker::Factory& zoneBlockerFactory, CameraController& cameraController,
                                  SelectionTracker& selectionTracker, QuestManager& questManager) {
    _dungeonFactory = &dungeonFactory;
    _zoneBlockerFactory = &zoneBlockerFactory;
    _gameController = &gameController;
    _networkManager = &networkManager;
    _uiManager = &uiManager;
    _landCellPool = &landCellPool;
    _constructionFactory = &constructionFactory;
    _encounterFactory = &encounterFactory;
    Camera = &cameraController;
    Selection = &selectionTracker;
    _questManager = &questManager;
}

void LandLevelManager::OnCreate() {
    Sound::Current().LoadBank("Land");
    Sound::Current().PostEvent("Base_Theme_Play");

    Listen(_questManager->QuestAcquired, &LandLevelManager::QuestManagerOnQuestAcquired);
    Listen(_gameController->LandCompositionItemChanged, &LandLevelManager::GameControllerOnLandCompositionItemChanged);
    Listen(_gameController->LandCompositionItemDestroyed,
           &LandLevelManager::GameControllerOnLandCompositionItemDestroyed);
    Listen(_gameController->EncountersChanged, &LandLevelManager::GameControllerOnEncountersChanged);
    Listen(_networkManager->On<ErrorResponse>(), &LandLevelManager::NetworkManagerOnErrorResponse);
    // The request for the player's own land may have been lost with the connection.
    Listen(_networkManager->Connected, [this](INetworkManager&) {
        if (_isAwaitingOwnLand) GoOnToTheMap();
    });
    Listen(_networkManager->On<ZoneBlockerRemoveResponse>(), [this](const ZoneBlockerRemoveResponse& response) {
        for (ZoneBlocker* blocker : GetObject().GetAllInChildren<ZoneBlocker>()) {
            // An id that matches no blocker is ignored; a match ends the search at once, so the
            // list, which still names the destroyed blocker, is not read further.
            if (blocker->Config.Id == response.Id) {
                blocker->GetObject().DestroyImmediately();
                return;
            }
        }
    });
}

void LandLevelManager::NetworkManagerOnErrorResponse(const ErrorResponse& response) {
    if (_isAwaitingOwnLand && CanRefuseRequestToMoveOn(response.Exception)) GoOnToTheMap();
    if (response.Exception != NetworkException::CreateConstructionFail) return;
    // The server refused the oldest creation still waiting; its preview would otherwise stand on as if built.
    const auto refused = std::ranges::find_if(
        _pendingConstructions, [](const Handle<Construction>& pending) { return pending && pending->IsVirtual; });
    // New previews are appended, so the first live virtual one is the oldest: with A gone, B and C
    // waiting, B is removed. With none waiting the error changes nothing here.
    if (refused != _pendingConstructions.end()) RemoveConstruction(**refused);
}

void LandLevelManager::OnStart() {
    // Nobody waits for the load, so `Load` has to deal with failures itself.
    Load().Forget();
}

Task<> LandLevelManager::Load() {
    ProgressOperation operation = _gameController->SceneLoader().CreateOperation("ui.loading.land");
    try {
        co_await LoadLand(_gameController->CurrentLand, operation);
        // What the start-up measurement and the real-window test wait for.
        log::Info("The land is ready");
    } catch (const Cancelled&) {
        // Passed on apart from other failures, so that a cancelled load neither asks for a land
        // nor changes the scene.
        throw;
    } catch (const std::exception& error) {
        // A land that cannot stand would leave the player before an empty screen: a neighbour's gives way to the
        // player's own, and the player's own to the world map, from which it can be entered again.
        log::Error("The land could not be shown: {}", error.what());
        operation.Dispose();
        const auto player = _gameController->Player();
        if (player && !_gameController->IsCurrentLandOwner()) {
            // Set before sending, so that the error and reconnection handlers know that this
            // request is the one to give up on.
            _isAwaitingOwnLand = true;
            _networkManager->SendRequest(LandRequest{.Id = player->Id});
        } else {
            _gameController->LoadScene(GameController::SceneMap);
        }
    }
}

void LandLevelManager::GoOnToTheMap() {
    // Should the own land be refused or lost on the way, there is still the world map, from which it can be entered.
    _isAwaitingOwnLand = false;
    if (_gameController->CurrentScene() == GameController::SceneLand)
        _gameController->LoadScene(GameController::SceneMap);
}

void LandLevelManager::OnDestroy() {
    Sound::Current().PostEvent("Base_Theme_Stop");
    ClearCollision();
}

Task<> LandLevelManager::LoadLand(Ref<LandPrototype> land, ProgressCallback progress) {
    // With no land at all the scene stays bare, yet the interface still opens and the
    // initialization completes.
    if (land) {
        constexpr float Steps = 7;
        // Seven equal parts: `step(3)` reports 3/7, about 0.43.
        const auto step = [&](int k) { Report(progress, static_cast<float>(k) / Steps); };

        // The map's own progress fills the first seventh, so half a map reports 0.5/7, about 0.07.
        LoadMap(land->name, ProgressExtensions::CreateSubProgress(progress, [](float v) { return v / Steps; }));
        // The map's instance is made in the next frame.
        co_await _mapHandle.AsTask();
        // Comes before the items, because it sets the `MapCenter` from which their cells become
        // world points.
        PlaceMap();
        step(1);

        for (const auto& item : land->composition.OrEmpty()) {
            if (item) AddConstruction(*item, false);
        }
        step(2);

        co_await LoadEncounters(_encounterFactory, land->encounters.OrEmpty());
        step(3);
        for (const auto& item : land->dungeons.OrEmpty()) {
            _dungeonFactory->Create(item);
        }
        step(4);
        for (const auto& item : land->ZoneBlockers.OrEmpty()) {
            _zoneBlockerFactory->Create(item);
        }
        step(5);

        // A visitor does not get their own quest encounters on a neighbour's land;
        // `QuestManagerOnQuestAcquired` keeps the same rule for later ones.
        if (_gameController->IsCurrentLandOwner())
            co_await LoadEncounters(_encounterFactory, _questManager->GetQuestEncountersForMap(land->name));
        step(6);

        if (const auto player = _gameController->Player()) {
            std::vector<LandEncounterItem> random;
            for (const auto& state : player->RandomEncounters.OrEmpty()) {
                // Left out are encounters already killed and those on other maps: of three, one
                // killed and one elsewhere, a single one is loaded.
                if (!state.KilledAt && state.Encounter.Map == land->name) random.push_back(state.Encounter.Encounter);
            }
            co_await LoadEncounters(_encounterFactory, std::move(random));
        }
        Report(progress, 1);
    }
    _uiManager->OpenLandInterface();
    OnCompleteInitialization();
}

void LandLevelManager::LoadMap(const std::string& map, const ProgressCallback& progress) {
    // Kept for `PlaceMap`'s errors and for `GameControllerOnEncountersChanged`, which compares it
    // with the encounters' maps.
    _mapName = map;
    _mapHandle = catalogue::Instantiate(map, GetObject(), progress);
}

void LandLevelManager::PlaceMap() {
    Object* root = _mapHandle.Get();
    if (!root) throw std::runtime_error("The land's map is missing: " + _mapName);
    AttachedMap = root->Get<TiledMap>();

    if (const Object* respawn = root->FindWithTag("Respawn")) {
        const Vec3 position = respawn->Position();
        // Whole units, cut toward zero: 12.7 gives 12 and -12.7 gives -12. Without a respawn
        // object the centre keeps its former value.
        _grid.MapCenter = {std::trunc(position.x), std::trunc(position.y)};
    }
    // What a change placed before the map stood is put on its cell again.
    for (const auto& [id, construction] : Constructions) {
        if (construction) construction->SetGridPosition(construction->GridPosition());
    }
    for (const auto& [id, encounter] : Encounters) {
        if (encounter) encounter->SetGridPosition(encounter->GridPosition());
    }
    // Has to be set before `GetMapBounds`, which gives empty bounds until then.
    IsMapLoaded = true;
    const Bounds bounds = GetMapBounds();

    // Without its tiled map the asset is no land's map: nothing would stand on ground, nor the camera know its limits.
    if (!AttachedMap) throw std::runtime_error("The land's map has no tiled map: " + _mapName);
    // Far behind the cells, whose z is -(x + y). The respawn point and the bounds were read above,
    // before this moves the root.
    root->SetPosition(Vec3(0, 0, 100000));
    // The ground's figures alone take the ground's layer. What else hangs under the driver by now (a bubble that a
    // change of the server showed while the map loaded) keeps its own, or it would lie under every building.
    root->ForEachInChildren<Renderer>(
        [](Renderer& renderer) { renderer.SetSortingLayer(engine::SortingLayer(LandSortingLayer)); },
        Include::Inactive);

    if (Camera) {
        Camera->SetBounds(bounds);
        Camera->MoveTo(_grid.MapCenter);
    }
}

Bounds LandLevelManager::GetMapBounds() const {
    if (!IsMapLoaded || !AttachedMap) return {};
    // The bounds come from the collider beside the tiled map; without one they are empty, not an
    // error.
    const auto* collider = AttachedMap->GetObject().Get<Collider>();
    return collider ? collider->GetBounds() : Bounds{};
}

Construction* LandLevelManager::AddConstruction(const LandCompositionItem& item, bool isVirtual) {
    Construction* construction = _constructionFactory->Create(item, isVirtual);
    // A type the factory cannot make is logged and skipped, so the rest of the land still loads.
    if (!construction) {
        log::Info("No construction of the type {} at {}", item.type, item.pos.ToString());
        return nullptr;
    }
    // A building with a zero id is not registered, so such buildings do not replace one another
    // and the registry's lookups do not find them.
    if (!construction->Id.IsZero()) {
        // A second record of a building replaces the first, which would otherwise stand on as a ghost.
        if (const auto* registered = Constructions.Find(construction->Id); registered && *registered) {
            RemoveConstruction(**registered);
        }
        Constructions.TryAdd(construction->Id, *construction);
    }
    ConstructionAdded.Raise(*construction);
    return construction;
}

void LandLevelManager::RemoveConstruction(Construction& construction) {
    // Raised first, while the building is still registered and alive, so that listeners can look
    // at it.
    ConstructionRemoved.Raise(construction);
    if (!construction.Id.IsZero()) {
        const auto* registered = Constructions.Find(construction.Id);
        // The id may by now belong to another building, whose entry has to stay.
        if (registered && registered->Get() == &construction) Constructions.erase(construction.Id);
    }
    // Also sweeps out handles whose building is already gone.
    std::erase_if(_pendingConstructions,
                  [&](const Handle<Construction>& pending) { return !pending || pending.Get() == &construction; });
    // Before the destruction, so that the selection does not keep a building that is going away.
    if (Selection) Selection->Deselect(&construction);
    construction.GetObject().Destroy();
}

void LandLevelManager::AddPendingConstruction(Construction& construction) {
    // Appended at the end: `NetworkManagerOnErrorResponse` relies on the oldest being first.
    _pendingConstructions.emplace_back(construction);
}

void LandLevelManager::GameControllerOnLandCompositionItemChanged(const Ref<LandCompositionItem>& item) {
    if (!item) return;
    // A known id is updated in place, which keeps its object; only an unknown one goes on to be
    // built.
    if (const auto* found = Constructions.Find(item->id); found && *found) {
        Construction& construction = **found;
        construction.ApplyChanges(*item);
        ConstructionChanged.Raise(construction);
        if (item->upgradeConfig) ConstructionUpgradeConfigChanged.Raise(construction, construction.Upgradable.get());
        return;
    }

    // The preview is not found by id but by cell and type: a record of type "farm" at (4, 7) takes
    // over a preview named "farm" on (4, 7), not one named "mill" there.
    const auto pending = std::ranges::find_if(_pendingConstructions, [&](const Handle<Construction>& c) {
        return c && c->GridPosition() == item->pos && c->GetObject().Name == item->type;
    });
    if (pending != _pendingConstructions.end()) RemoveConstruction(**pending);
    if (Construction* added = AddConstruction(*item, false)) Select(added);
}

void LandLevelManager::GameControllerOnLandCompositionItemDestroyed(Guid id) {
    if (const auto* found = Constructions.Find(id); found && *found) RemoveConstruction(**found);
}

void LandLevelManager::GameControllerOnEncountersChanged(const ChangeSet<LandEncounterItem>& changes) {
    const auto player = _gameController->Player();
    // Without a player there is no profile to check against, so additions are dropped; removals
    // still go through.
    if (changes.Added && player) {
        // The change does not name the map; the profile's entry for the encounter does.
        std::vector<LandEncounterItem> added;
        for (const auto& item : *changes.Added) {
            const bool isHere = std::ranges::any_of(player->RandomEncounters.OrEmpty(), [&](const auto& state) {
                return state.Id() == item.id && state.Encounter.Map == _mapName;
            });
            if (isHere) added.push_back(item);
        }
        LoadEncounters(_encounterFactory, std::move(added)).Forget();
    }
    if (changes.Removed) {
        for (const auto& item : *changes.Removed) {
            const auto* found = Encounters.Find(item.id);
            if (!found) continue;
            if (*found) (*found)->GetObject().Destroy();
            // Erased even when the object is already gone, so that no empty entry stays behind.
            Encounters.erase(item.id);
        }
    }
}

void LandLevelManager::QuestManagerOnQuestAcquired(const QuestStatus& status) {
    const auto land = _gameController->CurrentLand;
    if (!land || !_gameController->IsCurrentLandOwner()) return;
    std::vector<LandEncounterItem> items;
    for (const auto& task : _questManager->GetEncounterCompletedQuestTask(status)) {
        if (task && task->Map == land->name) items.push_back(task->EncounterItem);
    }
    LoadEncounters(_encounterFactory, std::move(items)).Forget();
}

bool LandLevelManager::CanEnterMoveMode() const {
    return !IsMoveMode && _gameController->IsCurrentLandOwner();
}

void LandLevelManager::SetMoveMode(bool value) {
    // A repeated value does nothing, so the selected building is not told twice in a row that the
    // mode starts or ends.
    if (value == IsMoveMode) return;
    // Raised while `IsMoveMode` still holds the old value, so listeners have to go by the
    // argument.
    MoveModeChanged.Raise(value);
    IsMoveMode = value;
    if (Camera) Camera->SetLayerVisible("Bubbles", !value);

    // Null when nothing is selected or when the selection is not a building.
    auto* selected = Selection ? dynamic_cast<Construction*>(Selection->CurrentSelected()) : nullptr;
    if (value) {
        if (!selected) return;
        DrawCollision(*selected);
        selected->OnMoveModeStart();
    } else {
        ClearCollision();
        if (selected) selected->OnMoveModeEnd();
    }
}

void LandLevelManager::DrawCollision(Construction& construction) {
    // Drawn from scratch, or the marks of the former position would stay.
    ClearCollision();
    const Vector2i a = construction.GridPosition();
    const Vector2i s = construction.Size();
    bool isColliding = false;

    const auto mark = [&](Vector2i b, Vector2i size) {
        const auto overlap = Vector2i::Intersect(a, s, b, size);
        if (!overlap || !_landCellPool) return;
        // Both ends count: an overlap from (3, 3) to (4, 3) spawns two cells.
        for (int i = overlap->min().x; i <= overlap->max().x; ++i) {
            for (int j = overlap->min().y; j <= overlap->max().y; ++j) {
                LandCell& cell = _landCellPool->Spawn();
                cell.GetObject().SetPosition(_grid.GridPointToWorldPoint({i, j}, AbstractGrid::AnchorType::Center));
                _collisionCells.emplace_back(cell);
                isColliding = true;
            }
        }
    };
    for (const auto& [id, other] : Constructions) {
        // The building's own entry is left out, or it would overlap itself entirely.
        if (other && other.Get() != &construction) mark(other->GridPosition(), other->Size());
    }
    for (const auto& [id, encounter] : Encounters) {
        if (encounter) mark(encounter->GridPosition(), Vector2i::one);
    }
    // Raised with false too, so that listeners learn when the overlap has ended.
    ConstructionCollisionChanged.Raise(construction, isColliding);
}

void LandLevelManager::ClearCollision() {
    for (const auto& cell : _collisionCells) {
        if (cell && _landCellPool) _landCellPool->Despawn(*cell);
    }
    // Emptied so that no cell is given back twice.
    _collisionCells.clear();
}

void LandLevelManager::FollowDragCamera(Vec2 screenPosition) {
    if (Camera) Camera->MoveCameraNearBorders(screenPosition);
}

void LandLevelManager::OnBeginDrag(PointerEventData& event) {
    if (Camera) DragPoint = Camera->ScreenToWorldPoint(event.Position);
}

void LandLevelManager::OnPointerClick(PointerEventData& event) {
    // The tap is matched to a building by cell, not by the object its ray hit; just the hit's
    // world point is used.
    const Vector2i cell = _grid.WorldPointToGridPoint(Vec2(event.PressRaycast.WorldPosition));
    if (IsMoveMode) {
        // Only the building being moved takes taps: one under it would collect its hidden bubble or open its screens
        // over the move.
        auto* moved = Selection ? dynamic_cast<Construction*>(Selection->CurrentSelected()) : nullptr;
        if (moved && moved->GridBounds().ContainsIso(cell)) moved->OnPointerClick(event);
        return;
    }
    for (const auto& [id, construction] : Constructions) {
        if (construction && construction->GridBounds().ContainsIso(cell)) {
            // The first match takes the tap, and no further building gets it.
            construction->OnPointerClick(event);
            return;
        }
    }
    if (Selection) Selection->Select(nullptr);
}

} // namespace client

#pragma once

#include "client/land/constructions/Construction.h"
#include "client/land/encounters/Encounter.h"
#include "client/land/entrances/Entrances.h"
#include "client/land/grid/LandGrid.h"
#include "client/land/level/LandCell.h"
#include "client/land/level/ObjectLevelManagerBase.h"
#include "engine/assets/AssetHandle.h"
#include "engine/input/Handlers.h"
#include "engine/tasks/Progress.h"
#include "rules/base/ChangeSet.h"

#include <vector>

namespace EVCommon {
struct ErrorResponse;
struct LandCompositionItem;
struct LandEncounterItem;
struct LandPrototype;
struct QuestStatus;
} // namespace EVCommon

namespace engine {
class TiledMap;
}

namespace client {

class Encounter;
class GameController;
class INetworkManager;
class QuestManager;
class UIManager;

/// Builds the land that the game shows (the player's own, another's, or a dungeon), follows the server's changes to
/// it, and turns the player's gestures on it into camera moves, selection and move mode.
class LandLevelManager final : public ObjectLevelManagerBase, public IPointerClickHandler {
public:
    static constexpr std::string_view LandSortingLayer = "Land";

    void Initialize(GameController& gameController, INetworkManager& networkManager, UIManager& uiManager,
                    LandCell::Pool& landCellPool, Construction::Factory& constructionFactory,
                    Encounter::Factory& encounterFactory, Dungeon::Factory& dungeonFactory,
                    ZoneBlocker::Factory& zoneBlockerFactory, CameraController& cameraController,
                    SelectionTracker& selectionTracker, QuestManager& questManager);

    Handle<TiledMap> AttachedMap;
    bool IsMapLoaded = false;
    bool IsMoveMode = false;

    const std::string& MapName() const override { return _mapName; }
    AbstractGrid& Grid() override { return _grid; }

    Task<> LoadLand(Ref<LandPrototype> land, ProgressCallback progress);
    void LoadMap(const std::string& map, const ProgressCallback& progress);
    Bounds GetMapBounds() const;

    /// A preview of the build menu when virtual; it then has no id and is not registered.
    Construction* AddConstruction(const LandCompositionItem& item, bool isVirtual);
    void RemoveConstruction(Construction& construction);
    /// Before its creation or move is sent.
    void AddPendingConstruction(Construction& construction);

    // Move mode and input.
    bool CanEnterMoveMode() const;
    void SetMoveMode(bool value);
    void DrawCollision(Construction& construction);
    void ClearCollision();
    void FollowDragCamera(Vec2 screenPosition);
    std::size_t CollisionCellCount() const { return _collisionCells.size(); }

    void OnBeginDrag(PointerEventData& event) override;
    void OnPointerClick(PointerEventData& event) override;

    /// The new value, raised while `IsMoveMode` still has the old one.
    Event<bool> MoveModeChanged;
    /// The construction, and whether it overlaps anything.
    Event<Construction&, bool> ConstructionCollisionChanged;
    Event<Construction&> ConstructionAdded;
    /// Before it goes.
    Event<Construction&> ConstructionRemoved;
    /// The construction and its upgrade aspect, null when it has none.
    Event<Construction&, Upgradable*> ConstructionUpgradeConfigChanged;
    Event<Construction&> ConstructionChanged;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

private:
    Task<> Load();
    void PlaceMap();

    void GameControllerOnLandCompositionItemChanged(const Ref<LandCompositionItem>& item);
    void GameControllerOnLandCompositionItemDestroyed(Guid id);
    void GameControllerOnEncountersChanged(const ChangeSet<LandEncounterItem>& changes);
    void QuestManagerOnQuestAcquired(const QuestStatus& status);
    void NetworkManagerOnErrorResponse(const ErrorResponse& response);
    void GoOnToTheMap();

    GameController* _gameController = nullptr;
    INetworkManager* _networkManager = nullptr;
    UIManager* _uiManager = nullptr;
    LandCell::Pool* _landCellPool = nullptr;
    Construction::Factory* _constructionFactory = nullptr;
    Encounter::Factory* _encounterFactory = nullptr;
    Dungeon::Factory* _dungeonFactory = nullptr;
    ZoneBlocker::Factory* _zoneBlockerFactory = nullptr;
    QuestManager* _questManager = nullptr;

    InstanceHandle _mapHandle;
    LandGrid _grid;
    std::string _mapName;
    std::vector<Handle<LandCell>> _collisionCells;
    std::vector<Handle<Construction>> _pendingConstructions;
    /// This land could not stand, and the player's own has been asked for instead.
    bool _isAwaitingOwnLand = false;
};

} // namespace client

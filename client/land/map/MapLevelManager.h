/*
 * Declares the level manager of the world map, which creates the map's objects through factories
 * and answers for its grid, name and pointer input. Producers are kept by id so that later state
 * changes and collected resources can find them, while lands and encounters are only handed to
 * their factories or to the base class. An event announces each new producer to the UI.
 */
#pragma once

#include "client/land/encounters/Encounter.h"
#include "client/land/entrances/Entrances.h"
#include "client/land/grid/LandGrid.h"
#include "client/land/level/ObjectLevelManagerBase.h"
#include "client/land/map/GlobalProducer.h"
#include "engine/input/Handlers.h"
#include "rules/base/OrderedMap.h"

#include <vector>

namespace EVCommon {
struct GlobalProducerPrototype;
struct Player;
struct QuestStatus;
} // namespace EVCommon

namespace engine {
class SpriteRenderer;
}

namespace client {

class GameController;
class INetworkManager;
class QuestManager;

/// Builds the world map: the player's land, the friends' lands and the encounters, over a fixed background.
class MapLevelManager final : public ObjectLevelManagerBase, public IPointerClickHandler {
public:
    // The map's name is also a filter: encounters and quest tasks are loaded only when their map
    // equals it.
    static constexpr const char* FixedMapName = "global_map";

    /// Its bounds bound the camera and fix the grid's origin.
    Handle<SpriteRenderer> LevelRenderer;
    /// By their prototype's id.
    OrderedMap<Guid, Handle<GlobalProducer>> GlobalProducers;
    // Raised once for each producer created, after it is in GlobalProducers. Listeners have to
    // subscribe before OnStart begins loading.
    Event<GlobalProducer&> GlobalProducerAdded;

    void Initialize(GameController& gameController, INetworkManager& networkManager, CameraController& cameraController,
                    Encounter::Factory& encounterFactory, LandEntrance::Factory& landEntranceFactory,
                    GlobalProducer::Factory& globalProducerFactory, QuestManager& questManager,
                    SelectionTracker& selectionTracker);

    const std::string& MapName() const override { return _mapName; }
    AbstractGrid& Grid() override { return _grid; }

    void OnBeginDrag(PointerEventData& event) override;
    // Clears the selection; the event's own data is not used.
    void OnPointerClick(PointerEventData& event) override;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Task<> Load();
    void LoadPlayerLandEntry();
    void LoadFriendLandEntries();
    void LoadGlobalProducers();
    // May throw when the conditions are evaluated. LoadGlobalProducers catches that for each
    // producer separately, so one failure leaves the others standing.
    void LoadGlobalProducer(const Ref<const GlobalProducerPrototype>& prototype, const Player& player);
    void GameControllerOnGlobalProducersChanged(const Map<Guid, GlobalProducerConfig>& updated);
    void QuestManagerOnQuestAcquired(const QuestStatus& status);

    // These pointers are null until Initialize and are not owned here. OnCreate and the loaders
    // use them unchecked.
    GameController* _gameController = nullptr;
    INetworkManager* _networkManager = nullptr;
    Encounter::Factory* _encounterFactory = nullptr;
    LandEntrance::Factory* _landEntranceFactory = nullptr;
    GlobalProducer::Factory* _globalProducerFactory = nullptr;
    QuestManager* _questManager = nullptr;
    // Its centre is set in OnStart from LevelRenderer's bounds; without a renderer it keeps its
    // default.
    MapGrid _grid;
    std::string _mapName = FixedMapName;
};

} // namespace client

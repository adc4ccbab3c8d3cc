/*
 * Fills the world map from the shared map composition and the player's profile, and keeps it
 * current afterwards. OnStart fixes the camera bounds and the grid, then starts Load, which places
 * lands and producers first and awaits the encounters after them. Two subscriptions made in
 * OnCreate handle later changes: acquired quests add encounters, and changed producer states are
 * passed to producers already on the map. Initialize must come before both, since they use its
 * pointers without checks.
 */
#include "client/land/map/MapLevelManager.h"

#include "client/core/camera/CameraController.h"
#include "client/core/services/QuestManager.h"
#include "client/core/state/GameController.h"
#include "client/land/entrances/Entrances.h"
#include "client/land/map/GlobalProducer.h"
#include "client/land/selection/SelectionTracker.h"
#include "engine/base/Log.h"
#include "engine/drawing/Camera.h"
#include "engine/drawing/SpriteRenderer.h"
#include "rules/config/GlobalMapComposition.h"
#include "rules/config/IConfigProvider.h"
#include "rules/player/Player.h"
#include "rules/quests/QuestTasks.h"

#include <algorithm>

namespace client {

void MapLevelManager::Initialize(GameController& gameController, INetworkManager& networkManager,
                                 CameraController& cameraController, Encounter::Factory& encounterFactory,
                                 LandEntrance::Factory& landEntranceFactory,
                                 GlobalProducer::Factory& globalProducerFactory, QuestManager& questManager,
                                 SelectionTracker& selectionTracker) {
    _gameController = &gameController;
    _networkManager = &networkManager;
    Camera = &cameraController;
    _encounterFactory = &encounterFactory;
    _landEntranceFactory = &landEntranceFactory;
    _globalProducerFactory = &globalProducerFactory;
    _questManager = &questManager;
    Selection = &selectionTracker;
}

void MapLevelManager::OnCreate() {
    Listen(_questManager->QuestAcquired, &MapLevelManager::QuestManagerOnQuestAcquired);
    Listen(_gameController->GlobalProducersChanged, &MapLevelManager::GameControllerOnGlobalProducersChanged);
}

void MapLevelManager::LoadGlobalProducers() {
    const auto player = _gameController->Player();
    const auto composition = _gameController->ConfigProvider().GlobalMapComposition();
    // Without a profile or a composition there is nothing to place, and the map comes up without
    // producers. The two land loaders follow the same rule.
    if (!player || !composition) return;
    for (const auto& prototype : composition->Producers.OrEmpty()) {
        if (!prototype) continue;
        try {
            LoadGlobalProducer(prototype, *player);
        } catch (const std::exception& error) {
            // A producer whose conditions the profile cannot answer must not keep the rest of the map from standing.
            log::Error("The producer {} is left off the map: {}", prototype->Id.ToString(), error.what());
        }
    }
}

void MapLevelManager::LoadGlobalProducer(const Ref<const GlobalProducerPrototype>& prototype, const Player& player) {
    // An absent list of unmet conditions counts as an empty one, so the producer is placed. A
    // single unmet condition keeps it off the map.
    if (!_gameController->GetUnmetPreconditions(prototype->AvailabilityPreconditions).OrEmpty().empty()) return;
    const auto& states = player.GlobalMapState;
    const GlobalProducerConfig* stored = states && states->Producers ? states->Producers.Find(prototype->Id) : nullptr;
    // A producer the profile has no entry for starts from a default config, so a site the player
    // never touched is still created.
    auto& producer = _globalProducerFactory->Create(prototype, stored ? *stored : GlobalProducerConfig{});
    // The id may already have an entry, in which case its handle is pointed at the new producer
    // and the id keeps a single entry.
    if (auto* existing = GlobalProducers.Find(prototype->Id)) {
        *existing = producer;
    } else {
        GlobalProducers.TryAdd(prototype->Id, producer);
    }
    // Raised after the producer is entered in GlobalProducers, so a listener can already find it
    // there by id.
    GlobalProducerAdded.Raise(producer);
}

void MapLevelManager::GameControllerOnGlobalProducersChanged(const Map<Guid, GlobalProducerConfig>& updated) {
    for (const auto& [id, config] : updated.OrEmpty()) {
        // A change may name a producer that is not on the map, for example one left off for unmet
        // conditions; such an id is skipped.
        if (const auto* producer = GlobalProducers.Find(id); producer && *producer) {
            (*producer)->SetConfig(config);
            (*producer)->SyncEncounterState();
        }
    }
}

void MapLevelManager::OnStart() {
    if (LevelRenderer) {
        const Bounds bounds = LevelRenderer->GetBounds();
        // The bounds go in before the move, so the camera is sent to its current position with the
        // new limits already in place.
        Camera->SetBounds(bounds);
        Camera->MoveTo(Vec2(Camera->GetCamera().GetObject().Position()));
        // The grid's centre comes from the background's size: 2000 by 1200 gives (-1000, 600). It
        // is set before Load starts, so that what Load places finds the grid ready.
        _grid.MapCenter = {-bounds.Size().x / 2, bounds.Size().y / 2};
    }
    // OnStart does not wait for the load; Load itself reports completion at its end.
    Load().Forget();
}

Task<> MapLevelManager::Load() {
    LoadPlayerLandEntry();
    LoadFriendLandEntries();
    LoadGlobalProducers();
    // Quest encounters are awaited before the random ones are gathered, so the profile is read
    // again afterwards and not carried across the wait.
    co_await LoadEncounters(_encounterFactory, _questManager->GetQuestEncountersForMap(_mapName));
    std::vector<LandEncounterItem> random;
    if (const auto player = _gameController->Player()) {
        for (const auto& state : player->RandomEncounters.OrEmpty()) {
            // Encounters already beaten and those that belong to another map are left out.
            if (!state.KilledAt && state.Encounter.Map == _mapName) random.push_back(state.Encounter.Encounter);
        }
    }
    co_await LoadEncounters(_encounterFactory, std::move(random));
    // What the real-window test waits for.
    log::Info("The map is ready");
    // Must stay last, after both groups of encounters have been awaited, as it marks the whole map
    // as loaded.
    OnCompleteInitialization();
}

void MapLevelManager::LoadPlayerLandEntry() {
    const auto player = _gameController->Player();
    const auto composition = _gameController->ConfigProvider().GlobalMapComposition();
    if (!player || !composition || !composition->PlayerLandEntry) return;
    _landEntranceFactory->Create({.Id = player->Id, .Type = "home", .Pos = composition->PlayerLandEntry->Position});
}

void MapLevelManager::LoadFriendLandEntries() {
    const auto player = _gameController->Player();
    const auto composition = _gameController->ConfigProvider().GlobalMapComposition();
    if (!player || !composition) return;
    const auto& friends = player->Friends.OrEmpty();
    const auto& entries = composition->FriendLandEntries.OrEmpty();
    // Friends and entries are paired by index, and the shorter list sets the limit: five friends
    // and three entries give at most three lands.
    const std::size_t count = std::min(friends.size(), entries.size());
    for (std::size_t i = 0; i < count; ++i) {
        const auto& entry = entries[i];
        // A skipped entry also skips the friend at its index. If entry 1 has unmet conditions,
        // friend 1 gets no land, while friend 2 still stands at entry 2.
        if (!entry || !_gameController->GetUnmetPreconditions(entry->Preconditions).OrEmpty().empty()) continue;
        _landEntranceFactory->Create({.Id = friends[i], .Type = "b_hq", .Pos = entry->Position});
    }
}

void MapLevelManager::QuestManagerOnQuestAcquired(const QuestStatus& status) {
    std::vector<LandEncounterItem> items;
    for (const auto& task : _questManager->GetEncounterCompletedQuestTask(status)) {
        // A quest can have tasks on other maps; only those for this map become encounters here.
        if (task && task->Map == _mapName) items.push_back(task->EncounterItem);
    }
    LoadEncounters(_encounterFactory, std::move(items)).Forget();
}

void MapLevelManager::OnBeginDrag(PointerEventData& event) {
    // The drag is measured from the point of the map that the pointer hit.
    DragPoint = Vec2(event.CurrentRaycast.WorldPosition);
}

void MapLevelManager::OnPointerClick(PointerEventData&) {
    // A click on the map itself clears the selection, which in turn makes the UI manager close the
    // pop-up or title of whatever was selected.
    Selection->Select(nullptr);
}

} // namespace client

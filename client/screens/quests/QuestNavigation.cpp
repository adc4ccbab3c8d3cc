/*
 * Brings the player to the scene where a quest task is done and then asks that scene's level
 * manager, or the build menu, to show the place. GoToTask chooses by the task's type, and
 * LevelManagerOf decides whether the open scene will do, another must be loaded, or the server
 * must first be asked for the way home. An empty handle means that the way was refused or lost,
 * and each branch tests for it before going on.
 */
#include "client/screens/quests/QuestNavigation.h"

#include "client/core/network/INetworkManager.h"
#include "client/core/network/RequestRefusal.h"
#include "client/core/state/GameController.h"
#include "client/core/state/IPlayerContextExtension.h"
#include "client/land/buildmenu/BuildMenuRootPanel.h"
#include "client/land/level/ObjectLevelManagerBase.h"
#include "client/land/ui/UIManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "rules/config/UnitPrototype.h"

#include <stdexcept>

namespace client {

namespace {

// Looks at the direct children of the scene's root and no deeper, so a level manager has to sit
// there to be found.
ObjectLevelManagerBase* LevelManagerIn(const Scene& scene) {
    for (Object* root : scene.Root().Children()) {
        if (auto* level = root->Get<ObjectLevelManagerBase>()) return level;
    }
    return nullptr;
}

Task<Handle<ObjectLevelManagerBase>> Initialized(Handle<ObjectLevelManagerBase> level) {
    co_await level->EnsureInitialized();
    co_return level;
}

/// From someone else's land the way home is asked of the server, and the wait is for that scene. An error that may be
/// its refusal, a lost connection or a scene of another kind ends the wait, and the navigation with it.
Task<Handle<ObjectLevelManagerBase>> HomeFromElsewhere(GameController* game, CancellationToken token) {
    World& world = World::Current();
    // Kept so that the arrival can be told from the start: the scene being left may be a land as
    // well, and its name alone would not show that anything has changed.
    const Handle<Scene> before = world.ActiveScene();
    const auto player = game->Player();
    if (!player) co_return {};

    auto& network = game->GetContainer().Resolve<INetworkManager>();
    bool isGivenUp = false;
    // Declared after isGivenUp and so destroyed before it, while the flag that the handlers write
    // to still exists. Both subscriptions are made before the request goes out, so that an early
    // answer is not missed.
    Subscriptions givingUp;
    givingUp += network.On<ErrorResponse>().Subscribe([&](const ErrorResponse& error) {
        if (CanRefuseRequestToMoveOn(error.Exception)) isGivenUp = true;
    });
    givingUp += network.Disconnected.Subscribe([&](INetworkManager&) { isGivenUp = true; });
    network.SendRequest(LandRequest{.Id = player->Id});

    // Home is a new scene, a land by name, owned by the player, with its level manager in place.
    // All four are needed, since the scene may be there before the rest is.
    const auto isHome = [&] {
        const Scene* now = world.ActiveScene();
        return now && now != before.Get() && now->Name() == GameController::SceneLand &&
               IPlayerContextExtension::IsCurrentLandOwner(*game) && LevelManagerIn(*now);
    };
    co_await WaitUntil([&] {
        const Scene* now = world.ActiveScene();
        const bool isElsewhere = now && now != before.Get() && now->Name() != GameController::SceneLand;
        // Arrival, refusal and a detour each end the wait; what they mean is sorted out below.
        return isHome() || isGivenUp || isElsewhere;
    });
    token.ThrowIfCancelled();
    // Asked again because the wait may have ended for another reason. If an error came in but the
    // player is home all the same, the navigation goes on.
    if (!isHome()) co_return {};
    // The level manager cannot be null here: isHome has just found it, and nothing has been
    // awaited since.
    co_return co_await Initialized(*LevelManagerIn(*world.ActiveScene()));
}

/// Empty when the way there has been refused or lost.
Task<Handle<ObjectLevelManagerBase>> LevelManagerOf(GameController* game, std::string mapName,
                                                    CancellationToken token) {
    // Tasks done on the land pass an empty map name; encounter tasks pass the map of the
    // encounter.
    const std::string scene = GameController::GetSceneByLevelName(mapName);
    const bool isOwnLand = IPlayerContextExtension::IsCurrentLandOwner(*game);
    // Loading the land scene shows the land that is current, which on a visit is not the player's.
    if (!isOwnLand && scene == GameController::SceneLand) co_return co_await HomeFromElsewhere(game, token);

    // An open scene is used as it is only on the player's own land. On a visit, a task whose map
    // belongs to another scene passes both tests by and is loaded below, without the trip home.
    if (game->CurrentScene() == scene && isOwnLand) {
        if (Scene* active = World::Current().ActiveScene(); active && LevelManagerIn(*active)) {
            co_return *LevelManagerIn(*active);
        }
    }
    const Handle<Scene> loaded = co_await game->LoadSceneAsync(scene, true, token);
    ObjectLevelManagerBase* level = loaded ? LevelManagerIn(*loaded) : nullptr;
    // A scene that fails to load or has no level manager is an error, unlike a refused trip, which
    // gives an empty handle.
    if (!level) throw std::runtime_error("Loaded scene doesn't have LevelManager");
    co_return co_await Initialized(*level);
}

} // namespace

// The task is held by value in the coroutine's frame, so the typed pointers taken from it below
// stay valid across the waits. A task of a type not listed here ends the navigation at once,
// without changing the scene.
Task<> GoToTask(Ref<const AbstractQuestTask> task, GameController* gameController, CancellationToken token) {
    if (const auto* built = dynamic_cast<const ConstructionCompletedQuestTask*>(task.get())) {
        const Handle<ObjectLevelManagerBase> land = co_await LevelManagerOf(gameController, {}, token);
        // Both a missing land and a container without a UIManager end in null, and then no menu is
        // opened.
        if (auto* uiManager = land ? land->GetContainer().TryResolve<UIManager>() : nullptr) {
            co_await ShowConstructionInBuildMenu(*uiManager, built->ConstructionId);
        }
    } else if (const auto* upgraded = dynamic_cast<const ConstructionUpgradedQuestTask*>(task.get())) {
        const auto land = co_await LevelManagerOf(gameController, {}, token);
        if (land) co_await land->ShowConstructionByType(upgraded->ConstructionId);
    } else if (const auto* encounter = dynamic_cast<const EncounterCompletedQuestTask*>(task.get())) {
        const auto level = co_await LevelManagerOf(gameController, encounter->Map, token);
        if (level) co_await level->ShowEncounter(encounter->EncounterItem.id);
    } else if (const auto* healed = dynamic_cast<const UnitHealedQuestTask*>(task.get())) {
        const auto land = co_await LevelManagerOf(gameController, {}, token);
        const auto* prototype = gameController->ConfigProvider().UnitPrototypes().OrEmpty().Find(healed->UnitId);
        // The healing building is found by the unit's type, not its id, so the prototype is
        // needed. Find gives a pointer to an entry that may itself be null, hence the two tests.
        if (land && prototype && *prototype) co_await land->ShowConstructionCanHealUnitOfType((*prototype)->type);
    } else if (const auto* trained = dynamic_cast<const UnitTrainedQuestTask*>(task.get())) {
        const auto land = co_await LevelManagerOf(gameController, {}, token);
        if (land) co_await land->ShowConstructionCanTrainUnit(trained->UnitId);
    }
}

} // namespace client

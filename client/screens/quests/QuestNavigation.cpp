#include "client/screens/quests/QuestNavigation.h"

#include "client/core/config/IClientConfigProvider.h"
#include "client/core/network/INetworkManager.h"
#include "client/core/state/GameController.h"
#include "client/core/state/IPlayerContextExtension.h"
#include "client/land/buildmenu/BuildMenuRootPanel.h"
#include "client/land/level/ObjectLevelManagerBase.h"
#include "client/land/ui/UIManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/World.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/lists/ScrollList.h"
#include "rules/config/UnitPrototype.h"

#include <stdexcept>

namespace client {

namespace {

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

/// The player's own land: on someone else's it is asked for anew, and the wait is for that scene.
Task<Handle<ObjectLevelManagerBase>> OwnLand(GameController* game, CancellationToken token) {
    World& world = World::Current();
    const Handle<Scene> before = world.ActiveScene();
    const bool isThere =
        game->CurrentScene() == GameController::SceneLand && IPlayerContextExtension::IsCurrentLandOwner(*game);
    if (isThere && before && LevelManagerIn(*before)) co_return *LevelManagerIn(*before);

    const auto player = game->Player();
    if (!player) throw std::runtime_error("There is no player whose land to go to");
    game->GetContainer().Resolve<INetworkManager>().SendRequest(LandRequest{.Id = player->Id});

    co_await WaitUntil([&] {
        const Scene* now = world.ActiveScene();
        return now && now != before.Get() && now->Name() == GameController::SceneLand &&
               IPlayerContextExtension::IsCurrentLandOwner(*game) && LevelManagerIn(*now);
    });
    token.ThrowIfCancelled();
    co_return co_await Initialized(*LevelManagerIn(*world.ActiveScene()));
}

Task<Handle<ObjectLevelManagerBase>> LevelManagerOf(GameController* game, std::string mapName,
                                                    CancellationToken token) {
    const std::string scene = GameController::GetSceneByLevelName(mapName);
    if (scene == GameController::SceneLand) co_return co_await OwnLand(game, token);

    // After a visit the map is loaded anew, as the way home is.
    if (game->CurrentScene() == scene && IPlayerContextExtension::IsCurrentLandOwner(*game)) {
        if (Scene* active = World::Current().ActiveScene(); active && LevelManagerIn(*active)) {
            co_return *LevelManagerIn(*active);
        }
    }
    const Handle<Scene> loaded = co_await game->LoadSceneAsync(scene, true, token);
    ObjectLevelManagerBase* level = loaded ? LevelManagerIn(*loaded) : nullptr;
    if (!level) throw std::runtime_error("Loaded scene doesn't have LevelManager");
    co_return co_await Initialized(*level);
}

/// Opens the build menu on the category that offers the building, and scrolls to it.
void ShowConstructionInBuildMenu(UIManager& uiManager, const IClientConfigProvider& config,
                                 const std::string& constructionId) {
    const auto handle = uiManager.CreateModal<BuildMenuRootPanel>();
    handle.Panel->Load();
    handle.Show();

    const auto& categories = config.BuildMenuCategories().OrEmpty();
    for (int category = 0; category < std::ssize(categories); ++category) {
        const auto& items = categories[category].items.OrEmpty();
        const auto found = std::ranges::find(items, constructionId);
        if (found == items.end()) continue;

        handle.Panel->CategoryChanged(category, true);
        handle.Panel->ScrollView->ScrollTo(static_cast<int>(found - items.begin()));
        return;
    }
}

} // namespace

Task<> GoToTask(Ref<const AbstractQuestTask> task, GameController* gameController, CancellationToken token) {
    if (const auto* built = dynamic_cast<const ConstructionCompletedQuestTask*>(task.get())) {
        const Handle<ObjectLevelManagerBase> land = co_await LevelManagerOf(gameController, {}, token);
        if (auto* uiManager = land ? land->GetContainer().TryResolve<UIManager>() : nullptr) {
            ShowConstructionInBuildMenu(*uiManager, gameController->ConfigProvider(), built->ConstructionId);
        }
    } else if (const auto* upgraded = dynamic_cast<const ConstructionUpgradedQuestTask*>(task.get())) {
        const auto land = co_await LevelManagerOf(gameController, {}, token);
        co_await land->ShowConstructionByType(upgraded->ConstructionId);
    } else if (const auto* encounter = dynamic_cast<const EncounterCompletedQuestTask*>(task.get())) {
        const auto level = co_await LevelManagerOf(gameController, encounter->Map, token);
        co_await level->ShowEncounter(encounter->EncounterItem.id);
    } else if (const auto* healed = dynamic_cast<const UnitHealedQuestTask*>(task.get())) {
        const auto land = co_await LevelManagerOf(gameController, {}, token);
        const auto* prototype = gameController->ConfigProvider().UnitPrototypes().OrEmpty().Find(healed->UnitId);
        if (prototype && *prototype) co_await land->ShowConstructionCanHealUnitOfType((*prototype)->type);
    } else if (const auto* trained = dynamic_cast<const UnitTrainedQuestTask*>(task.get())) {
        const auto land = co_await LevelManagerOf(gameController, {}, token);
        co_await land->ShowConstructionCanTrainUnit(trained->UnitId);
    }
}

} // namespace client

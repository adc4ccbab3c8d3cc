/*
 * Shows one quest task and starts the way to it. Load takes the task and its progress, and
 * FillQuestTask chooses the title, the name and the icon by the task's type, with the names and
 * icons looked up in the client configuration. The task is kept, so that the button can later hand
 * it to GoToTask. Rows are used again for other tasks, so what is shown has to be replaced on each
 * load.
 */
#include "client/screens/quests/QuestTaskItem.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/modal/UIManagerBase.h"
#include "client/core/state/GameController.h"
#include "client/screens/quests/QuestNavigation.h"
#include "engine/ui/graphics/Image.h"
#include "rules/config/EncounterPrototype.h"
#include "rules/config/UnitPrototype.h"

#include <fmt/core.h>

namespace client {

namespace {

/// The name of a prototype in the player's language, or its id when the configuration does not know it.
template <class Prototype>
void SetName(LocalizedString& title, const PrototypeMap<Prototype>& prototypes, const std::string& id) {
    // The id may be missing, or may be there with a null prototype; both fall back to the id.
    if (const auto* found = prototypes.OrEmpty().Find(id); found && *found) {
        // The name is passed as a key of the client table, while the fallback below passes the id
        // as plain text.
        title.SetVariable("0", "client", (*found)->name);
    } else {
        title.SetVariable("0", id);
    }
}

// Folds a missing entry and a null entry into one null result, so that callers need a single test.
template <class Prototype>
Ref<const Prototype> Find(const PrototypeMap<Prototype>& prototypes, const std::string& id) {
    const auto* found = prototypes.OrEmpty().Find(id);
    return found ? *found : nullptr;
}

} // namespace

void QuestTaskItem::Initialize(GameController& gameController, UIManagerBase& uiManager) {
    _gameController = &gameController;
    _uiManager = uiManager;
}

// With progress 2 of 5 the row reads "2 / 5" and keeps its button; with 5 of 5 the button is
// hidden. The filling has to come first, because it ends by switching the button on.
void QuestTaskItem::Load(Ref<const AbstractQuestTask> task, int currentStatus) {
    FillQuestTask(task);
    Count->SetText(fmt::format("{} / {}", currentStatus, task->Count));
    GoToButton->SetActive(currentStatus != task->Count);
}

void QuestTaskItem::SetIcon(const Sprite* sprite) {
    // Drops a catalogue image that an earlier encounter task may have put on the same icon, before
    // the sprite takes its place.
    Icon->UnloadImage();
    // The catalogue image and the plain image have to be on the same object.
    auto& image = Icon->GetObject().Require<ui::Image>();
    image.SetSprite(sprite);
    // With no sprite the image is disabled, not left on with nothing to draw.
    image.SetEnabled(sprite != nullptr);
}

void QuestTaskItem::SetIconAsync(std::string key) {
    if (key.empty()) {
        Icon->UnloadImage();
    } else {
        Icon->LoadImage(std::move(key));
    }
}

void QuestTaskItem::FillQuestTask(Ref<const AbstractQuestTask> task) {
    // OnGoTo reads this at the click, long after the load.
    _task = task;
    const IClientConfigProvider& config = _gameController->ConfigProvider();
    LocalizedString& title = TitleLocalized->String;

    if (const auto* built = dynamic_cast<const ConstructionCompletedQuestTask*>(task.get())) {
        title.SetKey("task.construction_completed");
        SetName(title, config.ConstructionPrototypes(), built->ConstructionId);
        const auto prototype = Find(config.ConstructionPrototypes(), built->ConstructionId);
        SetIcon(prototype ? ResourceManager::LoadConstructionIcon(prototype->icon) : nullptr);
    } else if (const auto* upgraded = dynamic_cast<const ConstructionUpgradedQuestTask*>(task.get())) {
        title.SetKey("task.construction_upgraded");
        SetName(title, config.ConstructionPrototypes(), upgraded->ConstructionId);
        // Upgrade tasks name a level too, so their text has a second variable: an upgrade to level
        // 3 sets variable 1 to 3.
        title.SetVariable("1", upgraded->Level);
        const auto prototype = Find(config.ConstructionPrototypes(), upgraded->ConstructionId);
        SetIcon(prototype ? ResourceManager::LoadConstructionIcon(prototype->icon) : nullptr);
    } else if (const auto* encounter = dynamic_cast<const EncounterCompletedQuestTask*>(task.get())) {
        title.SetKey("task.encounter_completed");
        // The encounter's type finds its name and icon here, while GoToTask uses its id to find
        // that one encounter on the map.
        SetName(title, config.EncounterPrototypes(), encounter->EncounterItem.type);
        const auto prototype = Find(config.EncounterPrototypes(), encounter->EncounterItem.type);
        // A missing prototype and a prototype without an icon both give an empty key, which
        // SetIconAsync turns into an unload.
        SetIconAsync(prototype && !prototype->icon.empty() ? ResourceManager::LocateEncounterIcon(prototype->icon)
                                                           : "");
    } else if (const auto* healed = dynamic_cast<const UnitHealedQuestTask*>(task.get())) {
        title.SetKey("task.unit_healed");
        SetName(title, config.UnitPrototypes(), healed->UnitId);
        const auto prototype = Find(config.UnitPrototypes(), healed->UnitId);
        SetIcon(prototype ? ResourceManager::LoadUnitIcon(prototype->icon) : nullptr);
    } else if (const auto* trained = dynamic_cast<const UnitTrainedQuestTask*>(task.get())) {
        title.SetKey("task.unit_trained");
        SetName(title, config.UnitPrototypes(), trained->UnitId);
        const auto prototype = Find(config.UnitPrototypes(), trained->UnitId);
        SetIcon(prototype ? ResourceManager::LoadUnitIcon(prototype->icon) : nullptr);
    }
    // A caller that fills the row without progress gets a visible button; Load may hide it
    // afterwards.
    GoToButton->SetActive(true);
}

void QuestTaskItem::OnGoTo() {
    // There is no task until the row has been filled once, and a click before that does nothing.
    if (!_task) return;
    if (_uiManager) _uiManager->CloseAllModals();
    // Nobody waits for the navigation. Its token belongs to the game controller and not to this
    // row, so the row may go back to the pool while the navigation is still under way.
    GoToTask(_task, _gameController, CancellationToken(*_gameController)).Forget();
}

} // namespace client

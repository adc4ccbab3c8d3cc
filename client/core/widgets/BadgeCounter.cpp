/*
 * Counts dead units and quests and passes each count to a badge, which hides itself at zero or
 * below. Each counter refreshes when it is enabled and whenever its source reports a change.
 */
#include "client/core/widgets/BadgeCounter.h"

#include "client/core/services/QuestManager.h"
#include "client/core/state/GameController.h"
#include "rules/base/Arithmetic.h"

namespace client {

void BadgeCounter::UpdateValue(int count) {
    if (count > 0) Text->SetNumber(count);
    SetActive(count > 0);
}

void ArmyCounter::OnEnable() {
    ListenWhileEnabled(_gameController->ArmyChanged, &ArmyCounter::Refresh);
    // Changes are heard only while enabled, so the count is read afresh here.
    Refresh();
}

void ArmyCounter::Refresh() {
    int dead = 0;
    if (const auto player = _gameController->Player()) {
        for (const auto& [unitId, unit] : player->army.OrEmpty()) dead = WrapAdd(dead, unit.DeadCount);
    }
    BadgeCounter->UpdateValue(dead);
}

void QuestCounter::OnEnable() {
    ListenWhileEnabled(_questManager->QuestsChanged, &QuestCounter::Refresh);
    Refresh();
}

void QuestCounter::Refresh() {
    BadgeCounter->UpdateValue(static_cast<int>(_questManager->Quests().size()));
}

} // namespace client

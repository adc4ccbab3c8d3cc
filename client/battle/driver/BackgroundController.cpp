/*
 * Shows one backdrop at a time under this component's object, measures it through its renderer,
 * and turns a tap into a cleared selection. GetBounds has something to measure only once Load has
 * run.
 */
#include "client/battle/driver/BackgroundController.h"

#include "client/battle/driver/BattleLevelManager.h"
#include "client/core/assets/ResourceManager.h"
#include "engine/assets/Assets.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/drawing/Renderer.h"

namespace client {

Task<> BackgroundController::Load(std::string path, ProgressCallback progress) {
    // A second Load replaces the earlier backdrop rather than stacking on it.
    if (_instance) _instance->Destroy();
    const auto& background = Assets::Current().Require<ObjectTemplate>(ResourceManager::LocateBattleBackground(path));
    _instance = background.Instantiate(GetObject());
    // Nothing above waits, so progress is reported once, as complete.
    if (progress) progress(1);
    co_return;
}

Bounds BackgroundController::GetBounds() const {
    const auto* renderer = _instance ? _instance->GetInChildren<Renderer>() : nullptr;
    return renderer ? renderer->GetBounds() : Bounds{};
}

void BackgroundController::OnPointerClick(PointerEventData&) {
    if (_battleLevelManager) _battleLevelManager->SetSelectedUnitView(nullptr);
}

} // namespace client

/*
 * Keeps one HUD counter in step with the player's amounts and limits, both cached as integers. The
 * change handlers store their number and go through UpdateValues, which redraws the count and the
 * optional fill. OnEnable subscribes and then feeds the player's present state through the same
 * handlers, so nothing waits for a first event. Initialize must come before enabling: without a
 * controller OnEnable subscribes to nothing.
 */
#include "client/core/widgets/PlayerResourceComponent.h"

#include "client/core/state/GameController.h"
#include "client/core/state/PlayerProductionStatisticsExtension.h"
#include "client/core/text/FormatHelper.h"

#include <algorithm>

namespace client {

float PlayerResourceComponent::NormalizedValue() const {
    // The zero test avoids a division by zero, and the clamp holds an overfull storage at 1: 1200
    // of 1000 gives 1, 250 of 1000 gives 0.25.
    return _maxValue == 0 ? 0 : std::clamp(static_cast<float>(_currentValue) / static_cast<float>(_maxValue), 0.f, 1.f);
}

void PlayerResourceComponent::OnResourcesChanged(const Amounts& resources) {
    _currentValue = resources.OrEmpty().Get(ResourceId);
    UpdateValues();
}

void PlayerResourceComponent::OnResourceLimitsChanged(const Amounts& limits) {
    // Missing limits keep the last known maximum, whereas missing resources count as an empty set.
    if (!limits) return;

    _maxValue = limits.Get(ResourceId);
    UpdateValues();
}

void PlayerResourceComponent::UpdateValues() {
    FormatHelper::SetTextCurrency(*Count, _currentValue);
    if (!Fill) return;

    if (Fill->FillAmount) Fill->FillAmount = NormalizedValue();
    // The ratio is applied once: an image with a fill amount keeps its full width, any other has
    // its right anchor moved to the ratio.
    Fill->GetBox().SetAnchors({ui::BottomLeft, {Fill->FillAmount ? 1 : NormalizedValue(), 1}});
}

void PlayerResourceComponent::OnSelect() {
    InfoPanel->SetActive(true);
    ResourceNameLocalized->SetReferenceKey("resource." + ResourceId);

    const bool hasLimit = _gameController->Logic().IsCurrencyHasLimit(ResourceId);
    if (hasLimit) StorageCapacity->SetNumber(_maxValue);
    StorageCapacity->SetActive(hasLimit);
    StorageCapacityLabel->SetActive(hasLimit);

    ProducePerHour->SetNumber(PlayerProductionStatisticsExtension::GetProductionPerHour(*_gameController, ResourceId));
}

void PlayerResourceComponent::OnEnable() {
    if (!_gameController) return;

    ListenWhileEnabled(_gameController->ResourcesChanged, &PlayerResourceComponent::OnResourcesChanged);
    if (Fill) {
        ListenWhileEnabled(_gameController->ResourceLimitsChanged, &PlayerResourceComponent::OnResourceLimitsChanged);
    }

    const auto player = _gameController->Player();
    if (!player) return;

    if (player->resources) OnResourcesChanged(player->resources);
    OnResourceLimitsChanged(player->resourceLimits);
}

} // namespace client

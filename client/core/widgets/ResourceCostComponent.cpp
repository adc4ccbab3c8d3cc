/*
 * Fills price entries and colours them by whether the player owns enough. Set stores the resource
 * and value first, because OnResourcesChanged compares the player's amounts with those stored
 * fields. TimeCostComponent replaces that comparison with a duration that always counts as enough,
 * and ShowResourcesBesideGold spreads a whole price over several entries.
 */
#include "client/core/widgets/ResourceCostComponent.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/state/GameController.h"
#include "client/core/text/FormatHelper.h"
#include "client/core/text/TimeHelper.h"

namespace client {

void ResourceCostComponent::Set(std::string_view resourceId, int value) {
    Store(resourceId, value);
    FormatHelper::SetTextCurrency(*Count, value);
    // Without a marker the entry keeps its colour and needs no controller; without a player it
    // counts as not affordable.
    if (!NotAvailableMarker) return;

    const auto player = _gameController->Player();
    player ? OnResourcesChanged(player->resources) : ToggleNotEnoughState(false);
}

void ResourceCostComponent::SetOrHide(std::string_view resourceId, int value) {
    if (value > 0) Set(resourceId, value);
    SetActive(value > 0);
}

void ResourceCostComponent::OnResourcesChanged(const Amounts& resources) {
    const int* owned = resources.OrEmpty().Find(ResourceId);
    // Owning exactly the price is enough: 100 of 100 passes, 99 does not. A resource without an
    // entry fails even at a price of 0.
    ToggleNotEnoughState(owned && *owned >= Value);
}

void ResourceCostComponent::ToggleNotEnoughState(bool isEnough) {
    const Color color = isEnough ? ColorEnough : ColorNotEnough;
    if (NotAvailableMarker) {
        NotAvailableMarker->SetColor(color);
        NotAvailableMarker->SetActive(!isEnough);
    }
    Count->SetColor(color);
}

void ResourceCostComponent::Store(std::string_view resourceId, int value) {
    ResourceId = resourceId;
    Value = value;
    Icon->SetSprite(ResourceManager::LoadResourceIcon(resourceId));
}

void TimeCostComponent::Initialize(GameController& gameController, TimeHelper& timeHelper) {
    ResourceCostComponent::Initialize(gameController);
    _timeHelper = &timeHelper;
}

void TimeCostComponent::Set(std::string_view resourceId, int value) {
    Store(resourceId, value);
    _timeHelper->WriteSecondsTo(*Count, value);
    ToggleNotEnoughState(true);
}

std::size_t ShowResourcesBesideGold(std::span<const Handle<ResourceCostComponent>> slots, const Amounts& cost) {
    std::size_t shown = 0;
    for (const auto& [resource, amount] : cost.OrEmpty()) {
        if (resource == "gold") continue;
        if (shown < slots.size()) {
            slots[shown]->Set(resource, amount);
            slots[shown]->SetActive(true);
        }
        // Counts past the last slot too: two slots and a price of gold, wood, stone and iron give
        // 3, which tells the caller that one was left out.
        ++shown;
    }
    for (std::size_t rest = shown; rest < slots.size(); ++rest) slots[rest]->SetActive(false);
    return shown;
}

} // namespace client

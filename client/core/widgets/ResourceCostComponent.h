#pragma once

#include "client/core/Namespaces.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/Text.h"
#include "rules/base/Collections.h"

#include <cstddef>
#include <span>

namespace client {

class GameController;
class TimeHelper;

/// One entry of a price. With a marker, it shows whether the player could pay at the time it was set.
class ResourceCostComponent : public Component {
public:
    Handle<ui::Text> Count;
    Handle<ui::Image> Icon;
    Handle<ui::Text> NotAvailableMarker;
    Color ColorEnough;
    Color ColorNotEnough;
    std::string ResourceId;
    int Value = 0;

    void Initialize(GameController& gameController) { _gameController = &gameController; }

    virtual void Set(std::string_view resourceId, int value);

    /// Hides the entry unless the value is positive.
    void SetOrHide(std::string_view resourceId, int value);

    void OnResourcesChanged(const Amounts& resources);
    void ToggleNotEnoughState(bool isEnough);

protected:
    void Store(std::string_view resourceId, int value);

private:
    GameController* _gameController = nullptr;
};

/// Shows each resource of the price but gold, in its order, in a slot of its own, and hides the slots left over. Gives
/// how many there were to show, which may be more than the slots.
std::size_t ShowResourcesBesideGold(std::span<const Handle<ResourceCostComponent>> slots, const Amounts& cost);

/// A duration in seconds, shown as a price that can always be paid.
class TimeCostComponent : public ResourceCostComponent {
public:
    void Initialize(GameController& gameController, TimeHelper& timeHelper);

    void Set(std::string_view resourceId, int value) override;

private:
    TimeHelper* _timeHelper = nullptr;
};

} // namespace client

#pragma once

#include "client/core/Namespaces.h"
#include "engine/input/Handlers.h"
#include "engine/ui/graphics/Image.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "rules/base/Collections.h"

namespace client {

class GameController;

/// The HUD's counter of one resource. While it is selected it shows a panel with the storage and the production.
class PlayerResourceComponent : public Component, public ISelectHandler {
public:
    Handle<ui::Text> Count;
    Handle<ui::Image> Icon;
    /// Optional.
    Handle<ui::Image> Fill;
    Handle<ui::LocalizedText> ResourceNameLocalized;
    Handle<ui::Text> ProducePerHour;
    Handle<ui::Text> ProducePerHourLabel;
    Handle<ui::Text> StorageCapacity;
    Handle<ui::Text> StorageCapacityLabel;
    std::string ResourceId;
    Handle<Object> InfoPanel;

    void Initialize(GameController& gameController) { _gameController = &gameController; }

    /// How full the storage is; 0 without a limit.
    float NormalizedValue() const;

    void OnResourcesChanged(const Amounts& resources);
    void OnResourceLimitsChanged(const Amounts& limits);
    void UpdateValues();

    void OnSelect() override;
    void OnDeselect() override { InfoPanel->SetActive(false); }

protected:
    /// Its subscriptions end when it is hidden, and nothing else: a selected counter shows its panel again with it.
    void OnEnable() override;

private:
    GameController* _gameController = nullptr;
    int _currentValue = 0;
    int _maxValue = 0;
};

} // namespace client

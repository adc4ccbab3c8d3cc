#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Component.h"
#include "engine/ui/Element.h"

namespace engine::ui {
class LocalizedText;
}

namespace client {

class BaseStatefulConstruction;
class CameraController;
class Upgradable;
class UpgradingBar;

/// The plate with a building's name and level, over the selected building.
class ConstructionTitle final : public Component {
public:
    Handle<ui::LocalizedText> TitleLocalization;
    Handle<ui::LocalizedText> LevelLocalization;

    void Initialize(CameraController& cameraController);

    /// On the land: the selected building's context buttons. The plate, and its building's countdown, keep above them.
    Handle<Object> ContextButtons;

    void LoadData(const BaseStatefulConstruction& building);
    void Hide() { GetObject().SetActive(false); }

    /// Keeps its size on the screen at any zoom, and keeps clear of the HUD's counters, the context buttons and the
    /// building's countdown.
    void LateUpdate() override;

protected:
    void OnDisable() override { LetCountdownGo(); }

private:
    /// The countdown of the building shown, while it has one.
    UpgradingBar* Countdown() const;
    void LetCountdownGo();

    CameraController* _cameraController = nullptr;
    /// Where the plate stands when nothing is in its way: over the middle of the building's top.
    Vec2 _foot{0};
    Handle<Upgradable> _upgradable;
};

ui::Element ConstructionTitleTemplate(ConstructionTitle& title);

} // namespace client

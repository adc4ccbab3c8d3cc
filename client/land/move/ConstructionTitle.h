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

/// The plate with a building's name and level, over the selected building.
class ConstructionTitle final : public Component {
public:
    Handle<ui::LocalizedText> TitleLocalization;
    Handle<ui::LocalizedText> LevelLocalization;

    void Initialize(CameraController& cameraController);

    void LoadData(const BaseStatefulConstruction& building);
    void Hide() { GetObject().SetActive(false); }

    /// Keeps its size on the screen at any zoom, and keeps clear of the HUD's counters.
    void LateUpdate() override;

private:
    CameraController* _cameraController = nullptr;
    /// Where the plate stands when nothing is in its way: over the middle of the building's top.
    Vec2 _foot{0};
};

ui::Element ConstructionTitleTemplate(ConstructionTitle& title);

} // namespace client

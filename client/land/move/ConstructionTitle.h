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

    /// Where what rises from the building starts: over its top, or over this plate while that stands on it.
    Vec3 RisingPointOver(const BaseStatefulConstruction& building) const;

    /// Keeps its size on the screen at any zoom.
    void LateUpdate() override;

private:
    CameraController* _cameraController = nullptr;
    Handle<const BaseStatefulConstruction> _building;
};

ui::Element ConstructionTitleTemplate(ConstructionTitle& title);

} // namespace client

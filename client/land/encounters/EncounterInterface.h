#pragma once

#include "client/core/Namespaces.h"
#include "engine/scene/Component.h"
#include "engine/ui/Element.h"
#include "rules/base/Guid.h"

namespace EVCommon {
struct EncounterPrototype;
}

namespace engine::ui {
class Button;
class LocalizedText;
} // namespace engine::ui

namespace client {

class CameraController;
class CatalogImage;
class GameController;

/// The pop-up over a selected encounter, from which its battle starts.
class EncounterInterface final : public Component {
public:
    Handle<ui::LocalizedText> TitleLocalized;
    Handle<ui::LocalizedText> DescriptionLocalized;
    Handle<ui::Button> StartButton;
    Handle<CatalogImage> Icon;

    void Initialize(GameController& gameController, CameraController& cameraController);

    void Load(const EncounterPrototype& prototype, Guid id, Vec3 position);

    /// Keeps its size on the screen at any zoom.
    void LateUpdate() override;

protected:
    void OnEnable() override;

private:
    void OnClickStartBattle();

    GameController* _gameController = nullptr;
    CameraController* _cameraController = nullptr;
    Guid _encounterId;
};

ui::Element EncounterInterfaceTemplate(EncounterInterface& popup);

} // namespace client

/*
 * Fills the pop-up of one encounter, holds it at a steady size on the screen and starts the battle
 * from its button. Initialize has to come before the first LateUpdate or click, which use the
 * controllers unchecked. Load sets the encounter whose id the click passes on.
 */
#include "client/land/encounters/EncounterInterface.h"

#include "client/core/assets/ResourceManager.h"
#include "client/core/camera/CameraController.h"
#include "client/core/kit/Buttons.h"
#include "client/core/kit/Counters.h"
#include "client/core/kit/Surfaces.h"
#include "client/core/kit/Texts.h"
#include "client/core/state/GameController.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "rules/config/EncounterPrototype.h"

namespace client {

void EncounterInterface::Initialize(GameController& gameController, CameraController& cameraController) {
    _gameController = &gameController;
    _cameraController = &cameraController;
}

void EncounterInterface::Load(const EncounterPrototype& prototype, Guid id, Vec3 position) {
    _encounterId = id;
    TitleLocalized->SetReferenceKey(prototype.name);
    DescriptionLocalized->SetReferenceKey(prototype.description);
    Icon->LoadImage(ResourceManager::LocateEncounterIcon(prototype.icon));
    // Undoes the lock that a click on an earlier encounter left on the button.
    StartButton->SetInteractable(true);
    GetObject().SetPosition(position);
}

void EncounterInterface::OnEnable() {
    ListenWhileEnabled(StartButton->Clicked, &EncounterInterface::OnClickStartBattle);
}

void EncounterInterface::OnClickStartBattle() {
    // Locked before the scene load begins, so that a second tap cannot request the same battle
    // again.
    StartButton->SetInteractable(false);
    _gameController->LoadEncounterScene(_encounterId);
}

void EncounterInterface::LateUpdate() {
    // Read every frame after the updates, so a zoom shows in the same frame; a ScreenScale of 2
    // gives a scale of {2, 2}.
    const float scale = _cameraController->ScreenScale();
    GetObject().SetLocalScale({scale, scale});
}

// Also binds the handles that Load and OnEnable use, so it has to run before them.
ui::Element EncounterInterfaceTemplate(EncounterInterface& popup) {
    return kit::Note(ui::Column({
                                    ui::Row({kit::CatalogIcon(popup.Icon, kit::MediumIcon),
                                             kit::Heading({popup.TitleLocalized, kit::ClientText()}).Flex()})
                                        .Centered()
                                        .Gap(kit::TightGap),
                                    kit::Body({popup.DescriptionLocalized, kit::ClientText()}),
                                    kit::PrimaryButton(popup.StartButton, "ui.encounter.start").Named("StartButton"),
                                })
                         .Gap(kit::TightGap))
        .Width(2 * kit::WideCard)
        .Free(ui::Bottom);
}

} // namespace client

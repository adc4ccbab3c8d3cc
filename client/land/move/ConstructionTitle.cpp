#include "client/land/move/ConstructionTitle.h"

#include "client/core/camera/CameraController.h"
#include "client/core/kit/Surfaces.h"
#include "client/core/kit/Texts.h"
#include "client/land/constructions/Construction.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "rules/config/ConstructionPrototype.h"

namespace client {

void ConstructionTitle::Initialize(CameraController& cameraController) {
    _cameraController = &cameraController;
}

void ConstructionTitle::LoadData(const BaseStatefulConstruction& building) {
    TitleLocalization->String = LocalizedString(building.NameTable, building.NameKey);
    const auto* construction = dynamic_cast<const Construction*>(&building);
    const bool showsLevel = construction && construction->Prototype && construction->Prototype->HasUpgrades();
    if (showsLevel) LevelLocalization->String.SetVariable("0", construction->Level);
    GetObject().SetActive(true);
    LevelLocalization->GetObject().SetActive(showsLevel);

    const Bounds bounds = building.GetBounds();
    GetObject().SetPosition(Vec3(bounds.Center().x, bounds.Max.y + 30, 0));
}

void ConstructionTitle::LateUpdate() {
    if (!_cameraController) return;
    const float zoom = _cameraController->ScreenScale();
    GetObject().SetLocalScale({zoom, zoom});
}

ui::Element ConstructionTitleTemplate(ConstructionTitle& title) {
    return kit::Plate(ui::Column({
                                     kit::OverWorld({title.TitleLocalization, kit::ClientText()}).Named("Title"),
                                     kit::OverWorld({title.LevelLocalization, "ui.construction.level"}).Named("Level"),
                                 })
                          .Centered()
                          .Gap(0))
        .Free(ui::Bottom);
}

} // namespace client

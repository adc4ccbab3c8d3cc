#include "client/land/move/ConstructionTitle.h"

#include "client/core/camera/CameraController.h"
#include "client/core/kit/Surfaces.h"
#include "client/core/kit/Texts.h"
#include "client/core/kit/Theme.h"
#include "client/land/constructions/Construction.h"
#include "engine/drawing/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "engine/ui/layout/Box.h"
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
    _foot = Vec2(bounds.Center().x, bounds.Max.y + 30);
    GetObject().SetPosition(Vec3(_foot, 0));
}

void ConstructionTitle::LateUpdate() {
    if (!_cameraController) return;
    const float zoom = _cameraController->ScreenScale();
    GetObject().SetLocalScale({zoom, zoom});

    // Over a building near the top of the view the plate comes down over it, rather than under the HUD's counters.
    const Camera& camera = _cameraController->GetCamera();
    const float height = GetObject().Require<ui::Box>().ScreenRect().Size().y;
    const float highest =
        camera.PixelArea().Max.y - (kit::HudHead + kit::TightGap) * ui::ScreenCanvas::Scale() - height;
    const Vec2 foot = camera.WorldToScreenPoint(_foot);
    if (foot.y <= highest) {
        GetObject().SetPosition(Vec3(_foot, 0));
    } else {
        GetObject().SetPosition(Vec3(camera.ScreenToWorldPoint({foot.x, highest}), 0));
    }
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

/*
 * Shows a plate with the name, and for some buildings the level, above the selected construction
 * and keeps it readable as the camera moves. LoadData fills the plate and fixes its anchor in
 * world coordinates; LateUpdate then rescales it and moves it clear of buttons, the upgrade
 * countdown and the top of the HUD. The countdown belongs to the building, so the title only
 * borrows it and releases it before it turns to another one.
 */
#include "client/land/move/ConstructionTitle.h"

#include "client/core/camera/CameraController.h"
#include "client/core/kit/Surfaces.h"
#include "client/core/kit/Texts.h"
#include "client/core/kit/Theme.h"
#include "client/land/aspects/Upgradable.h"
#include "client/land/aspects/UpgradingBar.h"
#include "client/land/constructions/Construction.h"
#include "engine/drawing/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/graphics/LocalizedText.h"
#include "engine/ui/layout/Box.h"
#include "rules/config/ConstructionPrototype.h"

#include <algorithm>

namespace client {

void ConstructionTitle::Initialize(CameraController& cameraController) {
    _cameraController = &cameraController;
}

void ConstructionTitle::LoadData(const BaseStatefulConstruction& building) {
    TitleLocalization->String = LocalizedString(building.NameTable, building.NameKey);
    const auto* construction = dynamic_cast<const Construction*>(&building);
    // Must run before _upgradable is replaced, or the previous building's countdown would go on
    // avoiding the context buttons.
    LetCountdownGo();
    // Null for anything that is not a Construction, such as a producer on the world map; those get
    // a name but no level and no countdown.
    _upgradable = construction ? construction->Upgradable.get() : nullptr;
    const bool showsLevel = construction && construction->Prototype && construction->Prototype->HasUpgrades();
    if (showsLevel) LevelLocalization->String.SetVariable("0", construction->Level);
    GetObject().SetActive(true);
    LevelLocalization->GetObject().SetActive(showsLevel);

    const Bounds bounds = building.GetBounds();
    // The anchor is centred over the building, 30 units above its top edge: a centre at x 100 and
    // a top at 200 give (100, 230).
    _foot = Vec2(bounds.Center().x, bounds.Max.y + 30);
    GetObject().SetPosition(Vec3(_foot, 0));
}

void ConstructionTitle::LateUpdate() {
    if (!_cameraController) return;
    const float zoom = _cameraController->ScreenScale();
    // The scale is applied before the plate's screen rectangle is read below, so the measured size
    // is the one for this frame's zoom.
    GetObject().SetLocalScale({zoom, zoom});

    // Over a building low in the view the plate and the countdown rise above the HUD's bottom row and the context
    // buttons; near the top the plate comes down over the building, rather than under the HUD's counters.
    const Camera& camera = _cameraController->GetCamera();
    const Vec2 size = GetObject().Require<ui::Box>().ScreenRect().Size();
    const Vec2 foot = camera.WorldToScreenPoint(_foot);
    // The plate stands on its foot and is centred on it: a foot at (400, 300) and a size of 200 by
    // 60 cover x 300 to 500 and y 300 to 360.
    Rect area{{foot.x - size.x / 2, foot.y}, {foot.x + size.x / 2, foot.y + size.y}};
    const auto rise = [&area](float by) {
        area.Min.y += by;
        area.Max.y += by;
    };
    // The order matters: the plate first clears the context buttons, then the countdown takes its
    // own place, and only then can the plate rise above where the countdown ended up.
    rise(RiseClear(area, camera, ContextButtons.Get()));
    if (UpgradingBar* countdown = Countdown()) {
        countdown->KeepClearOf(ContextButtons);
        countdown->Place();
        rise(RiseAbove(area, countdown->GetObject()));
    }

    // The highest bottom edge that still leaves the plate under the HUD's head. With a view top of
    // 1080, a scaled head and gap of 100 and a plate 60 high, it is 920.
    const float highest =
        camera.PixelArea().Max.y - (kit::HudHead + kit::TightGap) * ui::ScreenCanvas::Scale() - size.y;
    // The upper limit wins over the rises, so a plate pushed up to 950 would be brought back to
    // 920.
    const float bottom = std::min(area.Min.y, highest);
    // When nothing moved the plate, the stored world point is used as it is, without a trip
    // through screen coordinates and back.
    if (bottom == foot.y) {
        GetObject().SetPosition(Vec3(_foot, 0));
    } else {
        GetObject().SetPosition(Vec3(camera.ScreenToWorldPoint({foot.x, bottom}), 0));
    }
}

UpgradingBar* ConstructionTitle::Countdown() const {
    return _upgradable ? _upgradable->UpgradingBar.Get() : nullptr;
}

void ConstructionTitle::LetCountdownGo() {
    // Countdown reads _upgradable, so the bar has to be released before the pointer is cleared.
    if (UpgradingBar* countdown = Countdown()) countdown->KeepClearOf(nullptr);
    _upgradable = nullptr;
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

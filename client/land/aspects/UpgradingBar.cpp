/*
 * Shows a building's remaining time as a slider and a text, on a bar taken from a pool. Create
 * spawns a bar and Load ties it to the aspect; Update then refreshes the numbers and LateUpdate
 * the scale and position. When the aspect reports that the upgrade is ready or finished, RemoveBar
 * undoes the tie and returns the bar to the pool. The free functions at the end work out how far a
 * mark must rise to clear the HUD and the context buttons.
 */
#include "client/land/aspects/UpgradingBar.h"

#include "client/core/camera/CameraController.h"
#include "client/core/kit/Bars.h"
#include "client/core/kit/Texts.h"
#include "client/core/kit/Theme.h"
#include "client/core/text/TimeHelper.h"
#include "client/land/aspects/Upgradable.h"
#include "client/land/constructions/Construction.h"
#include "engine/drawing/Camera.h"
#include "engine/physics/Collider.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "engine/ui/layout/Box.h"

#include <algorithm>
#include <chrono>

namespace client {

void UpgradingBar::Initialize(TimeHelper& timeHelper, CameraController& cameraController) {
    _timeHelper = &timeHelper;
    _cameraController = &cameraController;
}

UpgradingBar& UpgradingBar::Create(Pool& pool, Upgradable& upgradable) {
    UpgradingBar& bar = pool.Spawn();
    bar.Load(pool, upgradable);
    return bar;
}

// The bar may have served another building, so the buttons and subscriptions of its last use are
// cleared here.
void UpgradingBar::Load(Pool& pool, Upgradable& upgradable) {
    _pool = &pool;
    Object& building = upgradable.GetConstruction().GetObject();
    const auto* collider = building.GetInChildren<Collider>();
    // Falls back to the object's own position when the building has no collider.
    _home = collider ? collider->GetBounds().Center() : Vec2(building.Position());
    _buttons = nullptr;
    GetObject().SetPosition(Vec3(_home, 0));

    _upgradable = upgradable;
    upgradable.UpgradingBar = *this;
    // The range has to be set before UpdateTimerGUI runs below, because that reads the slider's
    // maximum.
    Slider->SetRange(0, static_cast<float>(upgradable.SecondsTotal()));
    Slider->SetWholeNumbers(false);
    _subscriptions.Clear();
    _subscriptions += upgradable.UpgradeReady.Subscribe([this] { RemoveBar(); });
    _subscriptions += upgradable.UpgradeFinished.Subscribe([this] { RemoveBar(); });
    UpdateTimerGUI();
    _nextRefresh = Scheduler::Current().UnscaledTime() + 1;
}

void UpgradingBar::Update() {
    const double now = Scheduler::Current().UnscaledTime();
    if (now < _nextRefresh) return;
    _nextRefresh = now + 1;
    UpdateTimerGUI();
}

void UpgradingBar::LateUpdate() {
    const float scale = _cameraController->ScreenScale();
    GetObject().SetLocalScale({scale, scale});
    // Follows the scaling, because Place measures the bar's size on the screen.
    Place();
}

void UpgradingBar::Place() {
    // Starts from home each time, so that a rise from an earlier frame does not add up and the bar
    // comes back down once the way is clear. Without buttons it stays there, even over the HUD's
    // bottom row.
    GetObject().SetPosition(Vec3(_home, 0));
    if (!_buttons || !_cameraController) return;
    const Camera& camera = _cameraController->GetCamera();
    const Vec2 middle = camera.WorldToScreenPoint(_home);
    const float rise =
        RiseClear(Rect::FromCenter(middle, GetObject().Require<ui::Box>().ScreenRect().Size()), camera, _buttons.Get());
    if (rise > 0) GetObject().SetPosition(Vec3(camera.ScreenToWorldPoint(middle + Vec2(0, rise)), 0));
}

void UpgradingBar::UpdateTimerGUI() {
    if (!_upgradable) return;
    const double remaining = _upgradable->SecondsRemains();
    // The slider fills as time passes: of 60 seconds in total with 45 remaining, it stands at 15.
    Slider->SetValue(Slider->MaxValue() - static_cast<float>(remaining));
    if (_timeHelper) _timeHelper->WriteSecondsTo(*Time, remaining);
}

void UpgradingBar::RemoveBar() {
    // The aspect's link back is cleared first, while the handle to the aspect is still set.
    if (_upgradable) _upgradable->UpgradingBar = nullptr;
    _subscriptions.Clear();
    _upgradable = nullptr;
    _buttons = nullptr;
    Slider->SetValue(0);
    Time->SetText("");
    if (_pool) _pool->Despawn(*this);
}

ui::Element UpgradingBarTemplate(UpgradingBar& bar) {
    return ui::Column({
                          kit::SmallNumber(bar.Time).Named("Time"),
                          kit::Bar(bar.Slider).Width(200).Named("Slider"),
                      })
        .Centered()
        .Free();
}

float RiseAbove(const Rect& area, const Object& obstacle) {
    if (!obstacle.IsActiveInHierarchy()) return 0;
    const Rect below = obstacle.Require<ui::Box>().ScreenRect();
    const float lowest = below.Max.y + kit::TightGap * ui::ScreenCanvas::Scale();
    // Screen y grows upwards. If the obstacle's top plus the gap is at 55 and the area's bottom at
    // 40, and they overlap sideways, the rise is 15.
    const bool meet = area.Min.x < below.Max.x && below.Min.x < area.Max.x && area.Min.y < lowest;
    return meet ? lowest - area.Min.y : 0;
}

float RiseClear(const Rect& area, const Camera& camera, const Object* buttons) {
    const float scale = ui::ScreenCanvas::Scale();
    const float foot = camera.PixelArea().Min.y + (kit::ScreenMargin + kit::HudFoot + kit::TightGap) * scale;
    const float rise = std::max(foot - area.Min.y, 0.f);
    if (!buttons) return rise;
    // The buttons are tested against the area as already lifted over the HUD row. With the row's
    // limit at 100 and the area's bottom at 70 the first rise is 30; if the buttons reach 120 with
    // their gap, 20 more are added, 50 in all.
    return rise + RiseAbove({area.Min + Vec2(0, rise), area.Max + Vec2(0, rise)}, *buttons);
}

} // namespace client

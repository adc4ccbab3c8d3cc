#include "client/land/aspects/UpgradingBar.h"

#include "client/core/camera/CameraController.h"
#include "client/core/kit/Bars.h"
#include "client/core/kit/Texts.h"
#include "client/core/text/TimeHelper.h"
#include "client/land/aspects/Upgradable.h"
#include "client/land/constructions/Construction.h"
#include "engine/physics/Collider.h"
#include "engine/tasks/Scheduler.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"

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

void UpgradingBar::Load(Pool& pool, Upgradable& upgradable) {
    _pool = &pool;
    Object& building = upgradable.GetConstruction().GetObject();
    const auto* collider = building.GetInChildren<Collider>();
    GetObject().SetPosition(collider ? Vec3(collider->GetBounds().Center(), 0) : Vec3(Vec2(building.Position()), 0));

    _upgradable = upgradable;
    upgradable.UpgradingBar = *this;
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
}

void UpgradingBar::UpdateTimerGUI() {
    if (!_upgradable) return;
    const double remaining = _upgradable->SecondsRemains();
    Slider->SetValue(Slider->MaxValue() - static_cast<float>(remaining));
    if (_timeHelper) _timeHelper->WriteSecondsTo(*Time, remaining);
}

void UpgradingBar::RemoveBar() {
    if (_upgradable) _upgradable->UpgradingBar = nullptr;
    _subscriptions.Clear();
    _upgradable = nullptr;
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

} // namespace client

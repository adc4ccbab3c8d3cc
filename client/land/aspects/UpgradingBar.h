#pragma once

#include "client/core/Namespaces.h"
#include "engine/injection/Pool.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Element.h"

namespace engine {
class Camera;
}

namespace engine::ui {
class Slider;
class Text;
} // namespace engine::ui

namespace client {

class CameraController;
class TimeHelper;
class Upgradable;

/// The countdown over a building whose build or upgrade runs.
class UpgradingBar final : public Component {
public:
    using Pool = engine::Pool<UpgradingBar>;

    Handle<ui::Text> Time;
    Handle<ui::Slider> Slider;

    void Initialize(TimeHelper& timeHelper, CameraController& cameraController);

    /// Takes a bar from the pool for the aspect, which then holds it.
    static UpgradingBar& Create(Pool& pool, Upgradable& upgradable);

    /// Frees the aspect of it and returns it to its pool.
    void RemoveBar();
    void UpdateTimerGUI();

    /// For the selected building's countdown: it keeps above the HUD's bottom row, and above these context buttons
    /// where it would lie under them. Empty for none of that.
    void KeepClearOf(Handle<Object> buttons) { _buttons = std::move(buttons); }
    /// Stands over its building, or as near as it keeps clear. What keeps clear of the countdown calls this first, so
    /// that the order of their updates does not matter.
    void Place();

    /// Refreshes once a second of real time, without a task of its own for each bar.
    void Update() override;
    /// Keeps its size on the screen, whatever the zoom.
    void LateUpdate() override;

private:
    void Load(Pool& pool, Upgradable& upgradable);

    TimeHelper* _timeHelper = nullptr;
    CameraController* _cameraController = nullptr;
    Pool* _pool = nullptr;
    Handle<Upgradable> _upgradable;
    /// The middle of the building, where the countdown stands when nothing is in its way.
    Vec2 _home{0};
    Handle<Object> _buttons;
    Subscriptions _subscriptions;
    double _nextRefresh = 0;
};

ui::Element UpgradingBarTemplate(UpgradingBar& bar);

/// How far up, in screen pixels, a mark over the world that would cover `area` goes to stand above `obstacle`, with a
/// gap between them: 0 where the obstacle is hidden or they do not meet.
float RiseAbove(const Rect& area, const Object& obstacle);

/// The same, for a mark over the selected building: above the HUD's bottom row, and above its context buttons where
/// they meet, if it has them.
float RiseClear(const Rect& area, const Camera& camera, const Object* buttons);

} // namespace client

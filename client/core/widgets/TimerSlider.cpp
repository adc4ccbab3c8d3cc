/*
 * Drives a bar and a text from the time that remains of one upgrade. Load sets the slider's range
 * before it calls Update, which measures back from the maximum: with 45 of 60 seconds left the bar
 * stands at 15.
 */
#include "client/core/widgets/TimerSlider.h"

#include "client/core/text/TimeHelper.h"
#include "engine/tasks/Scheduler.h"

namespace client {

void TimerSlider::Initialize(TimeHelper& timeHelper, IPlayerContext& playerContext) {
    _timeHelper = &timeHelper;
    _playerContext = &playerContext;
}

void TimerSlider::Load(Ref<const UpgradeConfig> upgradeConfig) {
    _upgradeConfig = std::move(upgradeConfig);
    Slider->SetWholeNumbers(false);
    Slider->SetRange(0, _upgradeConfig ? static_cast<float>(_upgradeConfig->DurationSeconds()) : 0);
    Update();
    // Written at once, since the next refresh may be 250 ms away.
    UpdateTimerGUI();
}

void TimerSlider::UpdateTimerGUI() {
    if (_upgradeConfig) _timeHelper->WriteTimeSpanTo(*Time, Remaining());
}

void TimerSlider::Update() {
    if (_upgradeConfig) Slider->SetValue(Slider->MaxValue() - static_cast<float>(TotalSeconds(Remaining())));
}

Task<> TimerSlider::RefreshText(CancellationToken) {
    constexpr std::chrono::milliseconds Interval(250);

    // Has no exit of its own: the token from OnEnable ends it when the component is disabled.
    while (true) {
        co_await DelayRealtime(Interval);
        UpdateTimerGUI();
    }
}

TimeSpan TimerSlider::Remaining() const {
    // An upgrade past its end counts as zero, which leaves the bar full. Callers check the config
    // first, as it is dereferenced here.
    return std::max(_upgradeConfig->Remains(_playerContext->CurrentServerTime()), TimeSpan{});
}

} // namespace client

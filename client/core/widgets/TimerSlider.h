#pragma once

#include "client/core/Namespaces.h"
#include "engine/tasks/Task.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/Text.h"
#include "rules/land/UpgradeConfig.h"
#include "rules/player/IPlayerContext.h"

namespace client {

class TimeHelper;

/// The countdown of an upgrade on the server's clock. The bar moves every frame, the text four times a second.
class TimerSlider : public Component {
public:
    Handle<ui::Text> Time;
    Handle<ui::Slider> Slider;

    void Initialize(TimeHelper& timeHelper, IPlayerContext& playerContext);

    /// Without a timer the bar is empty and the text stays.
    void Load(Ref<const UpgradeConfig> upgradeConfig);

    void UpdateTimerGUI();
    void Update() override;

protected:
    void OnEnable() override { RefreshText(WhileEnabled()).Forget(); }

private:
    Task<> RefreshText(CancellationToken cancellation);
    TimeSpan Remaining() const;

    TimeHelper* _timeHelper = nullptr;
    IPlayerContext* _playerContext = nullptr;
    Ref<const UpgradeConfig> _upgradeConfig;
};

} // namespace client

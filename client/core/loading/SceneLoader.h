#pragma once

#include "client/core/loading/ProgressAggregator.h"
#include "engine/tween/Tween.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/graphics/LocalizedText.h"

namespace client {

/// The loading overlay. It shows the oldest load that is under way, and fades out when there is none.
class SceneLoader final : public ui::Widget {
public:
    Handle<ui::Slider> LoaderBar;
    Handle<ui::LocalizedText> HintLocalized;

    SceneLoader();

    /// `text` is the key of the hint in the table "ui".
    ProgressOperation CreateOperation(std::string text) { return _progressAggregator.CreateOperation(std::move(text)); }

    /// Shows the overlay, with an empty bar, until the next operation has ended.
    void LoadConnectingPlaceholder(std::string_view text);

private:
    void OnProgressChanged();
    void SetStatus(std::string_view text, float progress);
    void Show();
    void Hide();

    ProgressAggregator _progressAggregator;
    Subscription _watching;
    Tween _hideTween;
};

} // namespace client

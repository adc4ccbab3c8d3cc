/*
 * Turns each change of the aggregator into the overlay's text, bar and visibility, fading out over
 * half a second once no load is left.
 */
#include "client/core/loading/SceneLoader.h"

#include "client/core/text/LocalizationConst.h"

namespace client {

namespace {
constexpr float FadeSeconds = 0.5f;
}

SceneLoader::SceneLoader() : _watching(_progressAggregator.Changed.Subscribe(this, &SceneLoader::OnProgressChanged)) {}

void SceneLoader::LoadConnectingPlaceholder(std::string_view text) {
    SetStatus(text, 0);
    Show();
}

void SceneLoader::OnProgressChanged() {
    if (GetObject().IsDestroyed()) return;

    SetStatus(_progressAggregator.Description(), _progressAggregator.Progress());
    _progressAggregator.IsActive() ? Show() : Hide();
}

void SceneLoader::SetStatus(std::string_view text, float progress) {
    LoaderBar->SetValue(progress);
    HintLocalized->String.SetReference(LocalizationConst::CollectionUI, text);
}

void SceneLoader::Show() {
    // The fade must die first, or it would go on lowering the alpha and deactivate the overlay at
    // its end.
    _hideTween.Kill();
    GetBox().Alpha = 1;
    SetActive(true);
}

void SceneLoader::Hide() {
    // A fade under way is left alone, since starting another would jump the alpha back to 1.
    if (!GetObject().IsActiveSelf() || _hideTween.IsAlive()) return;

    const auto setAlpha = [this](float alpha) { GetBox().Alpha = alpha; };
    _hideTween = Tween::FromTo(*this, setAlpha, 1.f, 0.f, FadeSeconds).OnComplete([this] { SetActive(false); });
}

} // namespace client

/*
 * Takes labels from a pool, plays them as a tween sequence and gives them back when that sequence
 * is killed.
 */
#include "client/core/floating/FloatingText.h"

#include "client/core/kit/Kit.h"

namespace client {

FloatingText& FloatingText::Factory::Create() {
    FloatingText& text = _pool.Spawn();
    text._pool = _pool;
    return text;
}

Tween FloatingText::Show(std::string_view text, Vec3 position, const Sprite* icon) {
    constexpr float FadeStart = 0.3f;

    SetActive(false);
    Text->SetText(text);
    if (Icon) {
        Icon->SetSprite(icon);
        Icon->SetActive(icon != nullptr);
    }
    GetObject().SetPosition(position);
    // A reused label may still have the alpha at which its last fade stopped.
    GetBox().Alpha = 1;

    const auto setAlpha = [this](float alpha) { GetBox().Alpha = alpha; };
    // With a Duration of 1.2 the rise runs from 0 to 1.2 seconds and the fade from 0.3 to 1.5, so
    // the label ends its fade at rest.
    return Tween::Sequence(*this)
        .Insert(0, Tween::Move(GetObject(), position + Offset, Duration))
        .Insert(FadeStart, Tween::FromTo(*this, setAlpha, 1.f, 0.f, Duration))
        .OnStart([this] { SetActive(true); })
        .OnKill([this] { Dispose(); });
}

void FloatingText::Dispose() {
    // Clearing the handle first makes a second call, such as OnKill's after a direct one, do
    // nothing.
    if (const auto pool = std::exchange(_pool, nullptr)) pool->Despawn(*this);
}

ui::Element FloatingTextTemplate(FloatingText& text) {
    constexpr float LetterSize = 88;

    text.Offset = {0, 260, 0};
    text.Duration = 1.2f;
    const ui::Element amount = kit::Words(text.Text).In(kit::styles::Outlined(LetterSize));
    // It rises from its lower edge, so that it starts clear of what it rises from.
    return ui::Row({kit::Icon(text.Icon, kit::LargeIcon), amount}).Gap(kit::TightGap).Free(ui::Bottom);
}

} // namespace client
